// Each game's soak script plays the game for real: one visit on a fresh store, driven only by the
// script's taps, drags and swipes, scores or clears what the game counts.

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "soak_world.h"

#include "app/soak.h"
#include "app/soak_bot.h"
#include "engine/prefs/prefs.h"
#include "engine/runtime/runtime.h"
#include "launcher/services/main_all.h"

namespace {

using launcher::MainAll;

constexpr float kDt = 1.0f / 60;

struct Progress {
    int game;
    const char* key;
    int atLeast;
};

class SoakScripts : public ::testing::TestWithParam<Progress>, protected app::test::SoakWorld {};

TEST_P(SoakScripts, AVisitOnAFreshStoreScoresOrClearsSomething) {
    const Progress progress = GetParam();
    engine::Runtime runtime;
    ASSERT_TRUE(runtime.Start(0));
    app::SoakBot bot(runtime, kDt);
    std::string error;
    std::optional<engine::Replay> script = app::SoakBot::ScriptFor(progress.game, &error);
    ASSERT_TRUE(script) << error;
    ASSERT_TRUE(bot.ReachMenu());
    ASSERT_TRUE(bot.Enter(progress.game));

    bot.Play(*script, app::kSoakVisitSeconds);
    EXPECT_GE(engine::Prefs::GetInt(progress.key, 0), progress.atLeast) << engine::Prefs::Dump();
    EXPECT_TRUE(bot.Back());
}

// What each game stores as it scores or clears, and what one visit reaches: Twistpath's and Coilrun's
// best score, Floatara's best, Tintroll's levels painted.
INSTANTIATE_TEST_SUITE_P(Games, SoakScripts,
                         ::testing::Values(Progress{MainAll::kPlayTwistpath, "BestScore", 50},
                                           Progress{MainAll::kPlayFloatara, "best", 5},
                                           Progress{MainAll::kPlayTintrollBall, "CurrentLevel", 4},
                                           Progress{MainAll::kPlaySnake, "BestScore", 15}),
                         [](const ::testing::TestParamInfo<Progress>& info) {
                             return std::string(MainAll::GameName(info.param.game));
                         });

}  // namespace
