// The toolkit tour played by taps at screen points: the language, the sound and the pause buttons,
// on tall and squat screens alike.

#include <string>

#include <gtest/gtest.h>

#include "app/build_scenes.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/platform/device_info.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/templates.h"
#include "engine/runtime/runtime.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "launcher/services/game_registry.h"
#include "toolkit/buttonkit/input/input_manager.h"
#include "toolkit/localisationkit/localisation.h"

namespace {

// One window size to run the whole suite at. The name ends up in the names of the generated tests,
// so it must be unique, not empty and made of letters, digits or underscores only.
struct Screen {
    const char* name;
    int width, height;
};

class ToolkitTour : public ::testing::TestWithParam<Screen> {
protected:
    // The store, the window size and the language are all process-wide, and they are set before
    // the runtime starts so that the first frames already see them. Two frames then run, so a test
    // body begins with a tour that is already up.
    ToolkitTour() {
        engine::Log::SetEnabled(false);
        engine::Prefs::Use(engine::PrefStore::InMemory());
        engine::Screen::Reset();
        engine::Screen::SetWindowSize(GetParam().width, GetParam().height);
        engine::Input::Reset();
        engine::DeviceInfo::SetLanguage("en");
        LocalisationKit::Localisation::Reset();
        app::RegisterBuildScenes();
        rt_.Start("ToolkitTour");
        Step(2);
    }
    // Puts process-wide state back for the next test. The time scale matters most: a test that
    // stops halfway through a pause would otherwise leave it at 0. This body runs while rt_ and
    // log_ still exist, since members are destroyed after it.
    ~ToolkitTour() override {
        engine::Input::Reset();
        engine::Time::SetTimeScale(1);
        LocalisationKit::Localisation::Reset();
        ButtonKit::InputManager::ActivateScheme("Keyboard", false);
        engine::DeviceInfo::ResetToDefaults();
        engine::SceneList::Clear();
        engine::Templates::Clear();
        launcher::GameRegistry::Clear();
    }

    void Step(int frames = 1) { rt_.RunFrames(frames, 1.0f / 60); }
    // Looks the name up directly, then as a path below the canvas, which is how an object such as
    // "Paused" is reached while it is switched off. The result is null when both looks fail, and
    // the helpers below use it unchecked, so pass only names the scene has.
    engine::Object* Find(const std::string& name) {
        if (engine::Object* active = engine::FindObject(name)) return active;
        engine::Transform* hidden = engine::FindObject("Canvas")->transform().Find("SafeArea/" + name);
        return hidden ? &hidden->object() : nullptr;
    }
    std::string TextOf(const std::string& name) { return Find(name)->GetComponent<engine::ui::Text>()->GetText(); }

    // Taps the middle of a button as a finger would, and checks the button is on the screen.
    void Tap(const std::string& button) {
        // A failed ASSERT here leaves only this helper: no touch is sent, and the calling test
        // carries on with its next line.
        engine::Rect r = Find(button)->GetComponent<engine::ui::RectTransform>()->ScreenRect();
        ASSERT_GE(r.x, 0);
        ASSERT_GE(r.y, 0);
        ASSERT_LE(r.x + r.width, engine::Screen::Width());
        ASSERT_LE(r.y + r.height, engine::Screen::Height());
        glm::vec2 at{r.x + r.width / 2, r.y + r.height / 2};
        // Press and release each get a frame of their own, so the button sees a finger go down and
        // later come up. A tap therefore costs two frames of game time.
        engine::Input::PushTouch(0, engine::TouchAction::Down, at.x, at.y);
        Step();
        engine::Input::PushTouch(0, engine::TouchAction::Up, at.x, at.y);
        Step();
    }
    float Turn(const std::string& name) { return Find(name)->transform().EulerAngles().z; }

    // Declared before the runtime, so it is destroyed after it and still captures what the runtime
    // logs while going down.
    engine::LogCapture log_;
    engine::Runtime rt_;
};

// Three taps make a full circle: English, French, German and English again. The text of "Paused"
// is read while that object is still hidden.
TEST_P(ToolkitTour, TheLanguageButtonWalksThroughTheLanguagesAndRemembersTheChoice) {
    EXPECT_EQ(TextOf("Title"), "Toolkit Tour");
    Tap("LanguageButton");
    EXPECT_EQ(TextOf("Title"), "Visite de la boîte à outils");
    EXPECT_EQ(TextOf("Label"), "Français") << "the button names the language";
    Tap("LanguageButton");
    EXPECT_EQ(TextOf("Title"), "Werkzeugkasten-Rundgang");
    EXPECT_EQ(TextOf("Paused"), "Paused") << "German has no play texts: English stands in";
    EXPECT_EQ(engine::Prefs::GetString("SelectedLanguageCode"), "de");
    Tap("LanguageButton");
    EXPECT_EQ(TextOf("Title"), "Toolkit Tour");
}

TEST_P(ToolkitTour, TheSoundButtonMutesAndTheMuteIsStored) {
    // The default of -1 tells a missing key from a stored 0, so this also checks that the tour has
    // written the key by itself before the first tap.
    EXPECT_EQ(engine::Prefs::GetInt("Mute", -1), 0);
    Tap("SoundButton");
    EXPECT_EQ(engine::Prefs::GetInt("Mute"), 1);
    Tap("SoundButton");
    EXPECT_EQ(engine::Prefs::GetInt("Mute"), 0);
}

TEST_P(ToolkitTour, ThePauseStopsTheGameButNotThePauseClock) {
    EXPECT_FALSE(Find("Paused")->ActiveSelf());
    Tap("PauseButton");
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_TRUE(Find("Paused")->ActiveSelf());
    // Both angles are taken while paused. Ten frames later the game spinner must match exactly,
    // since a time scale of 0 adds no rotation at all, while the clock spinner must have moved on
    // in spite of it.
    float game = Turn("GameSpinner"), clock = Turn("ClockSpinner");
    Step(10);
    EXPECT_EQ(Turn("GameSpinner"), game);
    EXPECT_NE(Turn("ClockSpinner"), clock);
    Tap("PauseButton");
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    Step(10);
    EXPECT_NE(Turn("GameSpinner"), game);
}

TEST_P(ToolkitTour, AFingerDragsTheBallAndItLightsUpWhileHeld) {
    engine::Object* ball = Find("Ball");
    glm::vec3 start = ball->transform().Position();
    // The finger lands 5 pixels right of the ball's centre, so a ball that jumped to the finger
    // would end 5 pixels off and fail the check below.
    glm::vec2 at = glm::vec2(engine::Camera::Main()->WorldToScreenPoint(start)) + glm::vec2(5, 0);
    engine::Input::PushTouch(0, engine::TouchAction::Down, at.x, at.y);
    Step();
    // Ten moves of 8 by 3 pixels, one a frame, end 80 right and 30 up or down the axis from the
    // grab point, which is where the release is sent.
    for (int i = 1; i <= 10; ++i) {
        engine::Input::PushTouch(0, engine::TouchAction::Move, at.x + 8 * i, at.y + 3 * i);
        Step();
    }
    EXPECT_EQ(ball->GetComponent<engine::SpriteRenderer>()->GetColor(), engine::Color::FromHex(0xe9c46a))
        << "lit while held";
    engine::Input::PushTouch(0, engine::TouchAction::Up, at.x + 80, at.y + 30);
    Step();
    glm::vec2 now = glm::vec2(engine::Camera::Main()->WorldToScreenPoint(ball->transform().Position()));
    // Taking the 5 pixels off again gives the ball's starting point, so its centre must have
    // travelled the same 80 pixels as the finger.
    EXPECT_NEAR(now.x, at.x - 5 + 80, 0.5f) << "kept under the finger at the offset it was grabbed";
    EXPECT_NEAR(now.y, at.y + 30, 0.5f);
    EXPECT_EQ(ball->GetComponent<engine::SpriteRenderer>()->GetColor(), engine::Color::FromHex(0xf1faee));
    EXPECT_FLOAT_EQ(ball->transform().Position().z, start.z);
}

// The time scale is read after the key is released, so a press and its release together must
// toggle the pause once; toggling on both would leave it at 1 here.
TEST_P(ToolkitTour, TheSpaceBarPausesAsTheButtonDoes) {
    engine::Input::PushKey("Space", true);
    Step();
    engine::Input::PushKey("Space", false);
    Step();
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_EQ(TextOf("Paused"), "Paused");
    engine::Input::PushKey("Space", true);
    Step();
    engine::Input::PushKey("Space", false);
    Step();
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

// Width over height runs from about 0.46 (400 by 866) through 0.56 to 0.75 (600 by 800), so the
// bounds checks in Tap cover narrow and wide layouts.
INSTANTIATE_TEST_SUITE_P(Screens, ToolkitTour,
                         ::testing::Values(Screen{"Tall", 450, 800}, Screen{"Taller", 400, 866},
                                           Screen{"Squat", 600, 800}),
                         [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

}  // namespace
