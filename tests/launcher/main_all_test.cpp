// The launcher's seven entries and its back action.

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics.h"
#include "engine/platform/app_info.h"
#include "engine/platform/url_opener.h"
#include "engine/time/time.h"
#include "launcher/scenes/launcher_scenes.h"
#include "launcher/services/game_registry.h"
#include "launcher/services/main_all.h"
#include "launcher/services/my_ads.h"
#include "launcher_fixture.h"

namespace launcher::test {
namespace {

using Panels = std::vector<bool>;

// One row for each game. The panels are listed twice because an entry acts in two stages: some
// change while it runs, the others when the scene switches in the next frame.
struct EntryCase {
    int index;
    void (*entry)();
    const char* scene;  // the registered stub's
    float fixedStep;
    float gravity3D;
    Panels atOnce;  // when the entry returns
    Panels nextFrame;
};

// The state the test puts the panels in before it calls an entry, so a row with this value in
// atOnce says that the entry itself left them alone.
const Panels kAllOn{true, true, true};

class Entries : public LauncherTest, public ::testing::WithParamInterface<EntryCase> {
protected:
    // All seven games are stubs here, so no row ends in a placeholder screen.
    Entries() {
        RegisterScenes({0, 1, 2, 3, 4, 5, 6});
        rt_.Start(kMenuScene);
        Frames(1);
    }
};

TEST_P(Entries, SetTheIndexLoadTheSceneApplyThePhysicsAndPlaceThePanel) {
    const EntryCase& c = GetParam();
    // Turning every panel on first makes each false in a row meaningful: something must have
    // switched that panel off. The menu alone would show just the third.
    if (MyAds* ads = MyAds::Instance())
        for (const auto& panel : ads->Panels()) panel->SetActive(true);
    c.entry();
    EXPECT_EQ(MainAll::IndexGame(), c.index);
    // Checked before any frame runs, because the entry applies the physics itself and does not
    // wait for the game's scene.
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), c.fixedStep);
    EXPECT_FLOAT_EQ(engine::Physics::Gravity().y, c.gravity3D);
    // The same for every row: BallVornel's -98.1 concerns 3D gravity and must not leak into 2D.
    EXPECT_FLOAT_EQ(engine::Physics2D::Gravity().y, -9.81f);
    EXPECT_EQ(PanelsShown(), c.atOnce);
    // The entry has only asked for the load; the menu stays active until the frame below.
    EXPECT_EQ(ActiveScene(), kMenuScene);
    Frames(1);
    EXPECT_EQ(ActiveScene(), c.scene);
    // For Skyhoop the panels go from all on to {false, true, true} at the call and to {false,
    // true, false} after the switch. Twistpath keeps all three until the switch, which leaves the
    // first.
    EXPECT_EQ(PanelsShown(), c.nextFrame);
}

INSTANTIATE_TEST_SUITE_P(
    EveryGame, Entries,
    ::testing::Values(
        EntryCase{0, MainAll::PlaySkyhoop, "Stub0", 0.02f, -9.81f, {false, true, true}, {false, true, false}},
        EntryCase{1, MainAll::PlaySwishbolt, "Stub1", 0.02f, -9.81f, {false, true, true}, {false, true, false}},
        EntryCase{2, MainAll::PlayTwistpath, "Stub2", 0.02f, -9.81f, kAllOn, {true, false, false}},
        EntryCase{3, MainAll::PlayBallVornel, "Stub3", 0.005f, -98.1f, kAllOn, {true, false, false}},
        EntryCase{4, MainAll::PlayFloatara, "Stub4", 0.02f, -9.81f, {false, true, true}, {false, true, false}},
        EntryCase{5, MainAll::PlayTintrollBallp, "Stub5", 0.02f, -9.81f, {false, false, false},
                  {false, false, false}},
        EntryCase{6, MainAll::PlaySnake, "Stub6", 0.02f, -9.81f, kAllOn, {true, false, false}}),
    [](const ::testing::TestParamInfo<EntryCase>& info) {
        // Names each case after its entry. GoogleTest needs these names to be unique and made of
        // letters, digits or underscores, so a new entry name has to fit that too.
        return std::string(MainAll::EntryName(info.param.index));
    });

// No stub is registered, so the button leads to the placeholder scene, yet the game index is set
// just as for a built game.
TEST_F(LauncherTest, TheMenuButtonsAreNamedAsTheirEntriesAndRunThem) {
    RegisterScenes();
    rt_.Start(kMenuScene);
    Frames(1);
    ASSERT_TRUE(Click("PlayTintrollBallp"));
    EXPECT_EQ(MainAll::IndexGame(), MainAll::kPlayTintrollBall);
    Frames(1);
    EXPECT_EQ(ActiveScene(), "ComingSoonTintroll");
    // A game that is not built yet still leads somewhere, and back.
    ASSERT_TRUE(Click("BackMM"));
    Frames(1);
    EXPECT_EQ(ActiveScene(), kBackScene);
}

// BallVornel's step of 0.005 and gravity of -98.1 come from its registration, which is absent
// here, so its entry falls back to 0.02 and -9.81.
TEST_F(LauncherTest, AGameThatIsNotBuiltOpensItsComingSoonScreenWithTheDefaultPhysics) {
    RegisterScenes({MainAll::kPlaySwishbolt});
    rt_.Start(kMenuScene);
    Frames(1);
    MainAll::PlayBallVornel();
    Frames(1);
    EXPECT_EQ(ActiveScene(), "ComingSoonBallVornel");
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(engine::Physics::Gravity().y, -9.81f);
    EXPECT_TRUE(IsShown("BallVornel")) << "the screen's canvas, named after the game";
}

// Both calls fall before any frame, so the second meets the index and panels the first has already
// set. The result must match Floatara's row in the table above.
TEST_F(LauncherTest, AnEntryPressedTwiceBeforeTheSwitchEndsInTheSameState) {
    RegisterScenes({MainAll::kPlayFloatara});
    rt_.Start(kMenuScene);
    Frames(1);
    MainAll::PlayFloatara();
    MainAll::PlayFloatara();
    Frames(2);
    EXPECT_EQ(MainAll::IndexGame(), MainAll::kPlayFloatara);
    EXPECT_EQ(ActiveScene(), "Stub4");
    EXPECT_EQ(PanelsShown(), (Panels{false, true, false}));
}

// Puts ten objects beside the menu that outlive scene loads: five that some game's back action
// removes and five whose names differ from those by little. Each test leaves one game and compares
// what remains.
class BackAction : public LauncherTest {
protected:
    BackAction() {
        RegisterScenes({MainAll::kPlaySkyhoop, MainAll::kPlaySwishbolt, MainAll::kPlayBallVornel,
                        MainAll::kPlayTintrollBall});
        rt_.Start(kMenuScene);
        Frames(1);
        for (const char* name :
             {"SYSTEM_OBJECT0", "SYSTEM_OBJECT1", "SYSTEM_OBJEC2", "_DataManager", "_GameConfig",
              // Near names that no clean-up may touch.
              "SYSTEM_OBJECT2", "system_object0", "_DataManager2", "DataManager", "_GameConfig "})
            Survivor(name);
    }
    // A plain object would vanish with the menu; kept across loads, it can be removed only by a
    // clean-up that names it.
    void Survivor(const std::string& name) {
        engine::Object* o = engine::Object::Create(name);
        engine::DontDestroyOnLoad(o);
    }
    // Picks the survivors out of the persistent scene by fragments of their names, in the order of
    // its root objects, and the tests compare that order as well. A new survivor whose name holds
    // none of the four fragments would go unnoticed.
    std::vector<std::string> Remaining() {
        std::vector<std::string> names;
        for (engine::Object* root : rt_.PersistentScene().RootObjects())
            if (root->Name().find("SYSTEM") != std::string::npos ||
                root->Name().find("system") != std::string::npos ||
                root->Name().find("Data") != std::string::npos ||
                root->Name().find("Config") != std::string::npos)
                names.push_back(root->Name());
        return names;
    }
    // The first two frames switch to the game and let it run once. The settings are then moved
    // away from their defaults, so that defaults found afterwards must come from the back action;
    // the last frame opens the back screen.
    void PlayThenBack(void (*entry)()) {
        entry();
        Frames(2);
        // A game leaves the settings as it likes them.
        engine::Physics2D::SetGravity({0, -1});
        engine::Input::SetMultiTouchEnabled(false);
        engine::Time::SetFixedDeltaTime(0.01f);
        MainAll::BackMM();
        Frames(1);
    }
    void ExpectDefaultsAndBackScreen() {
        EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.02f);
        EXPECT_EQ(engine::Physics2D::Gravity(), glm::vec2(0, -9.81f));
        EXPECT_EQ(engine::Physics::Gravity(), glm::vec3(0, -9.81f, 0));
        EXPECT_TRUE(engine::Input::MultiTouchEnabled());
        EXPECT_EQ(ActiveScene(), kBackScene);
        EXPECT_EQ(PanelsShown(), (Panels{false, false, false}));
    }
};

// Removal goes by the exact name: SYSTEM_OBJEC2 goes while SYSTEM_OBJECT2 stays, and
// system_object0 shows that case matters.
TEST_F(BackAction, LeavingSkyhoopDestroysItsThreeSystemObjectsAndRunsItsCleanUp) {
    PlayThenBack(MainAll::PlaySkyhoop);
    ExpectDefaultsAndBackScreen();
    EXPECT_EQ(Remaining(),
              (std::vector<std::string>{"_DataManager", "_GameConfig", "SYSTEM_OBJECT2", "system_object0",
                                        "_DataManager2", "DataManager", "_GameConfig "}));
    EXPECT_EQ(Game(MainAll::kPlaySkyhoop).cleanups, 1);
    // Going back does not clear the index; it still names the game just left.
    EXPECT_EQ(MainAll::IndexGame(), MainAll::kPlaySkyhoop);
}

TEST_F(BackAction, LeavingTintrollDestroysItsDataAndConfigurationObjects) {
    PlayThenBack(MainAll::PlayTintrollBallp);
    ExpectDefaultsAndBackScreen();
    // The name that ends in a space stays although the same name without it is removed, so names
    // are not trimmed before they are compared.
    EXPECT_EQ(Remaining(),
              (std::vector<std::string>{"SYSTEM_OBJECT0", "SYSTEM_OBJECT1", "SYSTEM_OBJEC2", "SYSTEM_OBJECT2",
                                        "system_object0", "_DataManager2", "DataManager", "_GameConfig "}));
    EXPECT_EQ(Game(MainAll::kPlayTintrollBall).cleanups, 1);
}

TEST_F(BackAction, LeavingAnotherGameOnlyResetsTheSettings) {
    PlayThenBack(MainAll::PlaySwishbolt);
    ExpectDefaultsAndBackScreen();
    // All five removable objects and all five near names are still there.
    EXPECT_EQ(Remaining().size(), 10u);
    EXPECT_EQ(Game(MainAll::kPlaySkyhoop).cleanups, 0);
    EXPECT_EQ(MainAll::IndexGame(), MainAll::kPlaySwishbolt);
}

// Does without PlayThenBack, which would overwrite the step with 0.01. Here the back action has to
// undo the 0.005 and -98.1 that the game's registration brought in.
TEST_F(BackAction, LeavingBallVornelRestoresTheStepAndBothGravities) {
    MainAll::PlayBallVornel();
    Frames(2);
    MainAll::BackMM();
    Frames(1);
    ExpectDefaultsAndBackScreen();
}

TEST_F(BackAction, BackDoesNotTouchTheTimeScale) {
    PlayThenBack(MainAll::PlaySwishbolt);
    // Set after the first round trip, because opening the back screen puts the scale to 1.
    engine::Time::SetTimeScale(1.2f);
    MainAll::PlaySwishbolt();
    Frames(1);
    MainAll::BackMM();
    // Read before the next frame for the same reason: once the back screen is up, its own reset
    // would hide what BackMM did.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.2f);
}

// A game's registration states its facts; what it leaves unset is the launcher's default.
class RegisteredFacts : public BackAction {};

TEST_F(RegisteredFacts, AnEntryStatesItsPhysicsAndItsBackRemovals) {
    // Floatara has no stub in this fixture, so its facts come from this entry alone. It asks for
    // DataManager, a name the other games leave alone, which shows that the list is taken as
    // given.
    GameRegistry::Register({.index = MainAll::kPlayFloatara,
                            .scene = "FloataraGame",
                            .physics = GamePhysics{0.01f, -20.0f},
                            .backRemoves = {"_GameConfig", "DataManager"}});
    MainAll::PlayFloatara();
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.01f);
    EXPECT_FLOAT_EQ(engine::Physics::Gravity().y, -20.0f);
    EXPECT_FLOAT_EQ(engine::Physics2D::Gravity().y, -9.81f);
    Frames(2);
    MainAll::BackMM();
    Frames(1);
    ExpectDefaultsAndBackScreen();
    // Two of the ten are gone; _DataManager and the name with the trailing space stay, as neither
    // matches exactly.
    EXPECT_EQ(Remaining(), (std::vector<std::string>{"SYSTEM_OBJECT0", "SYSTEM_OBJECT1", "SYSTEM_OBJEC2",
                                                     "_DataManager", "SYSTEM_OBJECT2", "system_object0",
                                                     "_DataManager2", "_GameConfig "}));
}

// Both games already have entries with physics, removals and a clean-up from the fixture.
// Registering an index again replaces the whole entry and merges nothing, so the fields left out
// here fall back to the defaults.
TEST_F(RegisteredFacts, AnEntryThatStatesOnlyItsSceneKeepsTheDefaultsAndRemovesNothing) {
    GameRegistry::Register({.index = MainAll::kPlayBallVornel, .scene = "GameMain"});
    // Keeps the stub's scene name, so that PlayThenBack below still has a scene to open.
    GameRegistry::Register({.index = MainAll::kPlaySkyhoop, .scene = Game(MainAll::kPlaySkyhoop).scene});
    MainAll::PlayBallVornel();
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(engine::Physics::Gravity().y, -9.81f);
    PlayThenBack(MainAll::PlaySkyhoop);
    EXPECT_EQ(Remaining().size(), 10u) << "the registered entry removes nothing";
    // The stub's clean-up went with the replaced entry, so its counter does not move.
    EXPECT_EQ(Game(MainAll::kPlaySkyhoop).cleanups, 0);
}

// The rating page is the configured prefix with the package id appended, and both rating calls
// open the same one. The fixture empties the record of opened pages beforehand, so the comparison
// covers exactly these three calls in their order.
TEST_F(LauncherTest, RatingAndSocialOpenTheConfiguredPages) {
    engine::AppInfo::SetPackageId("org.example.arcade");
    engine::AppInfo::SetStorePagePrefix("https://store.example.org/store/apps/details?id=");
    engine::AppInfo::SetSocialPage("https://social.example.org/arcade");
    MainAll::Rating();
    MainAll::Rating2();
    MainAll::GoToFacebook();
    EXPECT_EQ(engine::UrlOpener::Opened(),
              (std::vector<std::string>{"https://store.example.org/store/apps/details?id=org.example.arcade",
                                        "https://store.example.org/store/apps/details?id=org.example.arcade",
                                        "https://social.example.org/arcade"}));
}

}  // namespace
}  // namespace launcher::test
