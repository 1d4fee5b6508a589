/*
 * Checks which entries the registry takes and what the launcher makes of them. A registered entry
 * is found by its index and supplies the scene that MainAll opens, while a game without one gets a
 * coming-soon scene. Refused entries leave an error in the log and nothing in the registry.
 */
#include "launcher/services/game_registry.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "launcher/services/main_all.h"

namespace launcher {
namespace {

class GameRegistryTest : public ::testing::Test {
protected:
    // The registry is shared by the whole process, so it is emptied before and after each test.
    GameRegistryTest() { GameRegistry::Clear(); }
    ~GameRegistryTest() override { GameRegistry::Clear(); }
    engine::LogCapture log_;
};

TEST_F(GameRegistryTest, AGameWithoutAnEntryIsNotFoundAndOpensItsComingSoonScreen) {
    EXPECT_EQ(GameRegistry::Find(MainAll::kPlaySwishbolt), nullptr);
    EXPECT_EQ(MainAll::SceneOf(MainAll::kPlaySwishbolt), "ComingSoonSwishbolt");
}

TEST_F(GameRegistryTest, ALaterEntryReplacesTheFirstAndNamesTheScene) {
    int calls = 0;
    ASSERT_TRUE(GameRegistry::Register({MainAll::kPlayFloatara, "FirstScene", [&] { calls += 1; }, {}}));
    ASSERT_TRUE(GameRegistry::Register({MainAll::kPlayFloatara, "FloataraGame", [&] { calls += 10; }, {}}));
    const GameEntry* entry = GameRegistry::Find(MainAll::kPlayFloatara);
    ASSERT_NE(entry, nullptr);
    // Only the later entry's function runs: the result is 10, not 1 or 11.
    entry->continueEntry();
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(MainAll::SceneOf(MainAll::kPlayFloatara), "FloataraGame");
}

TEST_F(GameRegistryTest, IndicesOutsideTheSevenGamesAreRefused) {
    EXPECT_FALSE(GameRegistry::Register({-1, "X", {}, {}}));
    // kGameCount is 7, the first index past the last game.
    EXPECT_FALSE(GameRegistry::Register({MainAll::kGameCount, "X", {}, {}}));
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "no game has index 7"));
    EXPECT_EQ(GameRegistry::Find(MainAll::kGameCount), nullptr);
    EXPECT_EQ(GameRegistry::Find(-1), nullptr);
}

TEST_F(GameRegistryTest, AnEntryThatNamesNoSceneIsRefused) {
    EXPECT_FALSE(GameRegistry::Register({.index = MainAll::kPlayFloatara}));
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "the entry of game 4 names no scene"));
    EXPECT_EQ(GameRegistry::Find(MainAll::kPlayFloatara), nullptr);
}

}  // namespace
}  // namespace launcher
