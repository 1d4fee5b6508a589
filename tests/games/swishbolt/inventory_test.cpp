/*
 * Checks which skins the player owns, which one is selected and how often each was played, and
 * above all what reaches the stored preferences and what stays in memory. The tests write
 * preference strings directly, call the load methods again, and compare the manager's state with
 * the stored values. Skins are identified by string ids, and the first skin in the scene's list is
 * the fallback for an id that is not found.
 */
#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "games/swishbolt/rules/inventory_manager.h"
#include "games/swishbolt/scene/ball_parameters.h"
#include "swishbolt_fixture.h"

namespace swishbolt::test {
namespace {

class InventoryTest : public SwishboltTest {};

TEST_F(InventoryTest, FirstRunStoresTheDefaultInventoryAndSelectionAndNoCounts) {
    EXPECT_EQ(engine::Prefs::GetString("Inventory"), "DEFAULT");
    EXPECT_EQ(engine::Prefs::GetString("Skin"), "DEFAULT");
    EXPECT_FALSE(engine::Prefs::HasKey("Count_DEFAULT"));
    EXPECT_EQ(Inventory().UnlockedSkinCount(), 1);
    EXPECT_EQ(Inventory().CurrentBallParameters()->Id, "DEFAULT");
}

TEST_F(InventoryTest, StoredInventoryDropsEmptyAndUnknownPiecesAndKeepsRepeats) {
    // Splitting at the semicolons gives four pieces: DEFAULT, an empty one, NOPE and DEFAULT. Only
    // the two known ids survive, and the repeat is not merged.
    engine::Prefs::SetString("Inventory", "DEFAULT;;NOPE;DEFAULT");
    InventoryManager& inventory = Inventory();
    // A copy is needed because LoadInventory appends to the list instead of replacing it; the old
    // size marks where the new entries begin.
    std::vector<std::string> before = inventory.Inventory();
    inventory.LoadInventory();
    std::vector<std::string> added(inventory.Inventory().begin() + static_cast<long>(before.size()),
                                   inventory.Inventory().end());
    EXPECT_EQ(added, (std::vector<std::string>{"DEFAULT", "DEFAULT"}));
}

TEST_F(InventoryTest, AStoredSkinThatNoLongerExistsSelectsTheDefaultInMemoryOnly) {
    engine::Prefs::SetString("Skin", "GONE");
    Inventory().LoadSelectedSkin();
    EXPECT_EQ(Inventory().CurrentBallIndex(), 0);
    EXPECT_EQ(Inventory().CurrentBallId(), "DEFAULT");
    // Falling back leaves the stored id alone, so loading never overwrites the player's saved
    // choice.
    EXPECT_EQ(engine::Prefs::GetString("Skin"), "GONE");
}

TEST_F(InventoryTest, SelectingStoresTheIdAndTryingStoresNothing) {
    Inventory().SelectSkin("BEACH");
    EXPECT_EQ(engine::Prefs::GetString("Skin"), "BEACH");
    // A skin on trial changes the current ball only, so the next load would still pick BEACH.
    Inventory().SelectTemporarySkin("TENNIS");
    EXPECT_EQ(Inventory().CurrentBallId(), "TENNIS");
    EXPECT_EQ(engine::Prefs::GetString("Skin"), "BEACH");
    Inventory().SelectSkin("NOPE");
    EXPECT_EQ(Inventory().CurrentBallId(), "DEFAULT") << "an unknown id picks the first skin";
}

TEST_F(InventoryTest, GameCountsAccumulatePerSkin) {
    Inventory().AddGameWithCurrentSkin();
    Inventory().AddGameWithCurrentSkin();
    EXPECT_EQ(engine::Prefs::GetInt("Count_DEFAULT"), 2);
    engine::Prefs::SetInt("Count_TENNIS", 5);
    // The count was written behind the manager's back, so a reload is needed to bring it into the
    // map. The map's keys are the full preference keys, prefix included.
    Inventory().LoadInventory();
    EXPECT_EQ(Inventory().GameCountPerSkin().at("Count_TENNIS"), 5);
}

TEST_F(InventoryTest, LookupsBySkinId) {
    EXPECT_TRUE(Inventory().GetSpriteFromSkinId("LIGHTNING"));
    EXPECT_FALSE(Inventory().GetSpriteFromSkinId("NOPE"));
    // An unknown id is reported as hidden, while its sprite lookup gives null.
    EXPECT_TRUE(Inventory().GetHideFromSkinId("NOPE"));
    EXPECT_FALSE(Inventory().GetHideFromSkinId("DEFAULT"));
    EXPECT_FALSE(Inventory().IsUnlocked("TENNIS"));
    Inventory().UnlockAllSkins();
    EXPECT_TRUE(Inventory().IsUnlocked("TENNIS"));
    EXPECT_EQ(engine::Prefs::GetString("Inventory"), "DEFAULT") << "unlocking all stores nothing";
}

TEST_F(InventoryTest, TheSceneOffersAtLeastFourSkinsBesidesTheDefault) {
    const auto& skins = Inventory().references.ballParameters;
    // Stops the test here if the list is too short, which also keeps the access to the first entry
    // valid.
    ASSERT_GE(skins.size(), 5u);
    EXPECT_EQ(skins[0]->Id, "DEFAULT");
    for (const auto& skin : skins) {
        EXPECT_TRUE(skin->BallTemplate) << skin->Id;
        EXPECT_TRUE(skin->homeSprite) << skin->Id;
        EXPECT_FALSE(skin->art.empty()) << skin->Id;
    }
}

}  // namespace
}  // namespace swishbolt::test
