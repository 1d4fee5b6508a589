// Gems: made on the tiles a generated level marks when the configuration has them on, taken by the
// ball's touch with a chime that climbs a step per gem of the scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tintroll_fixture.h"

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/physics3d/sphere_collider.h"
#include "engine/resources/templates.h"
#include "games/tintroll/ball/player.h"
#include "games/tintroll/config/game_config.h"
#include "games/tintroll/gems/gem.h"
#include "games/tintroll/gems/gem_collector.h"
#include "games/tintroll/grid/tile.h"
#include "games/tintroll/grid/tintroll_grid.h"
#include "games/tintroll/profile/player_account.h"
#include "games/tintroll/scene/templates.h"

namespace tintroll::test {
namespace {

using helper::EDirection;

// One drawn level, then generated ones (no loop levels): level 2 is generated.
const std::vector<std::string> kCorridor = {"#######", "#.....#", "#.#.###", "#######"};

// Built on one drawn level, so stored level index 0 is kCorridor and index 1 is already generated.
// Tests that need marked tiles go through PlayGenerated; the others stay on the corridor and make
// their gems by hand.
class GemsTest : public TintrollTest {
protected:
    GemsTest() : TintrollTest(Setup{.levels = {kCorridor}}) {}

    std::vector<Gem*> Gems() { return engine::FindObjectsOfType<Gem>(); }
    // Counts the marks in the level data, whether or not a gem was made on them, so the result can
    // be set against Gems().
    int Marked() {
        int n = 0;
        for (const auto& t : Grid().allTiles) n += t->SpawnWithGem() ? 1 : 0;
        return n;
    }
    // The switch and the level are set before Reload, because the scene made by Reload is what
    // reads them. The stored level counts from zero: 1 is the second level, the first one past the
    // drawn list.
    void PlayGenerated(bool gems) {
        Config().GemEnabled = gems;
        Account().CurrentLevel().SetValue(1);
        Reload();
    }
};

TEST_F(GemsTest, AGeneratedLevelGetsAGemOnEveryMarkedTileOnlyWithGemsOn) {
    PlayGenerated(false);
    // The marks are there even with gems off, so the empty list that follows is due to the switch
    // and not to a level without marks.
    ASSERT_GT(Marked(), 0);
    EXPECT_TRUE(Gems().empty());
    PlayGenerated(true);
    std::vector<Gem*> gems = Gems();
    ASSERT_EQ(static_cast<int>(gems.size()), Marked());
    // Equal counts alone would pass with two gems on one tile and none on another, so each marked
    // tile must also have a gem at its own position.
    for (const auto& t : Grid().allTiles)
        if (t->SpawnWithGem())
            EXPECT_TRUE(std::any_of(gems.begin(), gems.end(), [&](Gem* g) {
                return glm::distance(g->transform().Position(), t->transform().Position()) < 1e-4f;
            }));
}

TEST_F(GemsTest, ATileMapLevelMarksNoTileAndGetsNoGem) {
    Config().GemEnabled = true;
    Reload();
    EXPECT_EQ(Marked(), 0);
    EXPECT_TRUE(Gems().empty());
}

TEST_F(GemsTest, TheBallTakesAGemItRollsOver) {
    // The ball starts at (1, 1). Up takes it to (1, 2), clear of the gem; Right then runs it along
    // y = 2 to (5, 2), over the gem at (3, 2).
    engine::Object* gem = engine::Instantiate(*engine::Templates::Find(templates::kGem), TileAt(3, 2)->transform().Position(),
                                              glm::quat(1, 0, 0, 0));
    int collected = 0;
    gem->GetComponent<Gem>()->onCollectedEvent.AddListener([&] { ++collected; });
    Slide(EDirection::Up);
    EXPECT_EQ(collected, 0);
    Slide(EDirection::Right);
    EXPECT_EQ(collected, 1);
    // The gem is looked for only after another frame, since a collected gem may last until the
    // frame is done.
    Step();
    EXPECT_TRUE(Gems().empty());
    EXPECT_EQ(Ball().object().GetComponent<GemCollector>()->TotalGemCollectedInLevels(), 1);
}

TEST_F(GemsTest, EachGemOfTheSceneChimesAPitchStepHigher) {
    Account().IsSfxOn().SetValue(true);
    GemCollector& collector = *Ball().object().GetComponent<GemCollector>();
    std::vector<float> pitches;
    for (int i = 0; i < 3; ++i) {
        engine::Object* gem = engine::Instantiate(*engine::Templates::Find(templates::kGem));
        collector.CollectGem(*gem->GetComponent<Gem>());
        for (engine::AudioSource* s : engine::FindObjectsOfType<engine::AudioSource>())
            if (s->object().Name() == "Audio: tintroll_gem" && s->IsPlaying()) pitches.push_back(s->Pitch());
        // Every source is removed before the next gem, or a chime still playing would be read
        // again and pitches would hold more than three values.
        for (engine::AudioSource* s : engine::FindObjectsOfType<engine::AudioSource>()) engine::Destroy(&s->object());
        Step();
    }
    ASSERT_EQ(pitches.size(), 3u);
    // The pitch is 1 plus 0.05 for each gem taken earlier in the scene: 1, 1.05, 1.1.
    EXPECT_FLOAT_EQ(pitches[0], 1);
    EXPECT_FLOAT_EQ(pitches[1], 1.05f);
    EXPECT_FLOAT_EQ(pitches[2], 1.1f);
    Reload();
    EXPECT_EQ(Ball().object().GetComponent<GemCollector>()->TotalGemCollectedInLevels(), 0) << "a new scene starts over";
}

TEST_F(GemsTest, AGemTouchedTwiceBeforeItIsGoneCountsOnce) {
    engine::Object* gem = engine::Instantiate(*engine::Templates::Find(templates::kGem));
    GemCollector& collector = *Ball().object().GetComponent<GemCollector>();
    collector.CollectGem(*gem->GetComponent<Gem>());
    // No frame passes between the two calls, so the gem object still exists and the collector
    // itself has to refuse it the second time.
    collector.CollectGem(*gem->GetComponent<Gem>());
    EXPECT_EQ(collector.TotalGemCollectedInLevels(), 1);
}

TEST_F(GemsTest, ATouchOfAnythingButAGemDoesNothing) {
    engine::Object* other = engine::Object::Create("Crate");
    auto* collider = other->AddComponent<engine::SphereCollider>();
    // The crate carries a Gem component and still is not collected: the component alone does not
    // make a touched object count as a gem.
    other->AddComponent<Gem>();
    Ball().object().GetComponent<GemCollector>()->OnTriggerEnter(*collider);
    Step();
    EXPECT_EQ(Gems().size(), 1u);
    EXPECT_EQ(Ball().object().GetComponent<GemCollector>()->TotalGemCollectedInLevels(), 0);
}

}  // namespace
}  // namespace tintroll::test
