// Every sub-level of the first three hundred levels builds, keeps to its path test and fits the pool.

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "games/twistpath/layout/level_layout.h"
#include "games/twistpath/scene/pool_sizes.h"

namespace twistpath {
namespace {

TEST(LayoutContentTest, HandPlacedFileParsesCleanly) {
    engine::LogCapture log;
    const HandLevels hand = HandLevels::Load();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0u);
    for (int level : {1, 2, 3, 4, 5, 6, 7, 10})
        for (int sub = 0; sub < 3; ++sub) EXPECT_TRUE(hand.Has(level, sub)) << level << "." << sub;
}

TEST(LayoutContentTest, LevelsOneToThreeHundred) {
    engine::LogCapture log;
    const HandLevels hand = HandLevels::Load();
    SeededDraws draws;
    for (int level = 1; level <= 300; ++level) {
        for (int sub = 0; sub < 3; ++sub) {
            const LevelLayout layout = GenerateLevel(level, sub, hand, draws);
            const std::string at = "level " + std::to_string(level) + "." + std::to_string(sub);
            ASSERT_FALSE(layout.pieces.empty()) << at;
            EXPECT_LE(static_cast<int>(layout.pieces.size()), PoolSizes::kWallPieces) << at;
            EXPECT_LE(layout.ballsCnt, PoolSizes::kBalls / 2) << at;
            if (layout.kind == LayoutKind::Hand) continue;
            const PathSearch& search = layout.search;
            EXPECT_FALSE(search.gaveUp) << at;
            ASSERT_FALSE(search.path.empty()) << at;
            EXPECT_EQ(search.path.front(), search.vertexCount - 1)
                << at << ": the path leaves to the outside";
            const std::set<int> distinct(search.path.begin(), search.path.end());
            EXPECT_EQ(distinct.size(), search.path.size()) << at << ": no cell twice";
            const auto centre = std::find(search.path.begin(), search.path.end(), 0);
            ASSERT_NE(centre, search.path.end()) << at;
            EXPECT_GE(centre - search.path.begin(), search.centreMinPosition) << at;
            if (layout.kind == LayoutKind::Polar) {
                EXPECT_GE(static_cast<int>(search.path.size()), search.required) << at;
                EXPECT_GE(search.required, 1) << at;
            } else if (layout.kind != LayoutKind::Square) {
                EXPECT_GT(static_cast<int>(search.path.size()), search.required) << at;
            }
        }
    }
    EXPECT_FALSE(log.Contains("BAD!"));
}

}  // namespace
}  // namespace twistpath
