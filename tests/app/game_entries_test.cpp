// The launcher knows no fact of a game: each built game states in its registration what the launcher
// does for it, and a game not in the build leads to its "coming soon" screen.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/build_scenes.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/resources/templates.h"
#include "launcher/services/game_registry.h"
#include "launcher/services/main_all.h"

namespace {

using launcher::GameEntry;
using launcher::GameRegistry;
using launcher::MainAll;

struct Facts {
    int index;
    const char* scene;
    bool continues;
    std::optional<launcher::GamePhysics> physics;
    std::vector<std::string> backRemoves;
};

// The build's scene list and registry, as the app makes them.
class BuildScenes : public ::testing::Test {
protected:
    BuildScenes() { app::RegisterBuildScenes(); }
    ~BuildScenes() override {
        engine::SceneList::Clear();
        engine::Templates::Clear();
        GameRegistry::Clear();
    }
    engine::LogCapture log_;
};

class GameEntries : public BuildScenes, public ::testing::WithParamInterface<Facts> {};

TEST_P(GameEntries, StateWhatTheLauncherDoesForTheirGame) {
    const Facts& facts = GetParam();
    const GameEntry* entry = GameRegistry::Find(facts.index);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->scene, facts.scene);
    EXPECT_GE(engine::SceneList::IndexOf(facts.scene), 0);
    EXPECT_EQ(static_cast<bool>(entry->continueEntry), facts.continues);
    ASSERT_EQ(entry->physics.has_value(), facts.physics.has_value());
    if (facts.physics) {
        EXPECT_FLOAT_EQ(entry->physics->fixedStep, facts.physics->fixedStep);
        EXPECT_FLOAT_EQ(entry->physics->gravity3D, facts.physics->gravity3D);
    }
    EXPECT_EQ(entry->backRemoves, facts.backRemoves);
}

INSTANTIATE_TEST_SUITE_P(
    EveryBuiltGame, GameEntries,
    ::testing::Values(Facts{MainAll::kPlaySkyhoop, "Launch", true, {}, {"SYSTEM_OBJECT0", "SYSTEM_OBJECT1", "SYSTEM_OBJEC2"}},
                      Facts{MainAll::kPlaySwishbolt, "Scene", true, {}, {}},
                      // A paid video has nothing to resume in Twistpath.
                      Facts{MainAll::kPlayTwistpath, "Twistpath", false, {}, {}},
                      Facts{MainAll::kPlayBallVornel, "GameMain", true, launcher::GamePhysics{0.005f, -98.1f}, {}},
                      Facts{MainAll::kPlayFloatara, "FloataraGame", true, {}, {"FloataraMusic"}},
                      // A paid video skips the level; the profile and the sound player stay.
                      Facts{MainAll::kPlayTintrollBall, "_GameScene", true, {}, {"_DataManager", "_GameConfig"}}),
    [](const ::testing::TestParamInfo<Facts>& info) { return std::string(MainAll::GameName(info.param.index)); });

class GamesNotBuilt : public BuildScenes {};

TEST_F(GamesNotBuilt, HaveNoEntryAndTheirMenuEntryOpensTheirComingSoonScreen) {
    for (int index : {MainAll::kPlaySnake}) {
        EXPECT_EQ(GameRegistry::Find(index), nullptr);
        EXPECT_EQ(MainAll::SceneOf(index), MainAll::ComingSoonScene(index));
        EXPECT_GE(engine::SceneList::IndexOf(MainAll::SceneOf(index)), 0) << MainAll::GameName(index);
    }
}

}  // namespace
