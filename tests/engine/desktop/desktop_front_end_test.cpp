// The desktop window on SDL's offscreen driver: event translation, screenshots and pacing.

#include <chrono>
#include <filesystem>
#include <fstream>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/desktop/desktop_front_end.h"
#include "engine/input/input.h"
#include "engine/platform/app_task.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/runtime.h"

namespace engine {
namespace {

// Keeps each pause notification in order, so a test can check the sequence as well as the last
// state.
class PauseProbe : public Component {
public:
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    std::vector<bool> pauses;
};

// Coordinates are window pixels with y running down from the top. SDL marks mouse events it makes
// out of touches with SDL_TOUCH_MOUSEID in which; the default 0 stands for an ordinary mouse.
SDL_Event MouseButton(bool down, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

// SDL gives finger positions as fractions of the window, from 0 to 1, unlike the pixels of mouse
// events.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(bool down, SDL_Keycode key) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    return e;
}

SDL_Event Window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

class DesktopFrontEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Screen and Input are static state shared by all tests in the process, so they are reset
        // before the window opens and again in TearDown.
        Screen::Reset();
        Input::Reset();
        if (!front.Open(450, 800, "test", true)) GTEST_SKIP() << "no offscreen window with OpenGL here";
    }
    // GoogleTest runs this after a skipped SetUp too, so Close is also called on a window that
    // failed to open, and a second time after a test that closed it itself.
    void TearDown() override {
        front.Close();
        Input::Reset();
        Screen::Reset();
    }
    // Tests call this between HandleEvent and their Input queries, because the translated events
    // are read as the state of a frame.
    void Frame() { rt.Step(1.0f / 60); }

    // Declared before front, so it is destroyed after it: members go in reverse order.
    Runtime rt;
    DesktopFrontEnd front;
};

// Follows one press through Began, Moved and Ended. The window is 800 high, so a click at y 80
// from the top is read as 800 - 80 = 720.
TEST_F(DesktopFrontEndTest, LeftButtonIsFingerZeroAndNeverAMouseButton) {
    front.HandleEvent(MouseButton(true, SDL_BUTTON_LEFT, 45, 80));
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_EQ(t.position, glm::vec2(45, 720)) << "y runs up from the bottom";
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(0));

    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 60;
    move.motion.y = 80;
    front.HandleEvent(move);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    front.HandleEvent(MouseButton(false, SDL_BUTTON_LEFT, 60, 80));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The pointer position outlives the touch: it stays where the button was let go.
    EXPECT_EQ(Input::MousePosition(), glm::vec2(60, 720));
}

TEST_F(DesktopFrontEndTest, AClickFiresFireOneAndTheWheelTurnsTheScrollAxis) {
    front.HandleEvent(MouseButton(true, SDL_BUTTON_LEFT, 45, 80));
    Frame();
    EXPECT_TRUE(Input::GetButtonDown("Fire1"));
    front.HandleEvent(MouseButton(false, SDL_BUTTON_LEFT, 45, 80));
    Frame();
    EXPECT_TRUE(Input::GetButtonUp("Fire1"));

    struct Case {
        float preciseY;
        Uint32 direction;
        float axis;
    };
    // Each wheel step is worth 0.1 on the axis, so 2 steps give 0.2. A flipped direction changes
    // the sign, so 1 step gives -0.1.
    for (Case c : {Case{2, SDL_MOUSEWHEEL_NORMAL, 0.2f}, Case{-0.5f, SDL_MOUSEWHEEL_NORMAL, -0.05f},
                   Case{1, SDL_MOUSEWHEEL_FLIPPED, -0.1f}}) {
        SDL_Event wheel{};
        wheel.type = SDL_MOUSEWHEEL;
        // The whole-number field cuts -0.5 down to 0, so the expected -0.05 can come only from
        // preciseY.
        wheel.wheel.y = static_cast<Sint32>(c.preciseY);
        wheel.wheel.preciseY = c.preciseY;
        wheel.wheel.direction = c.direction;
        front.HandleEvent(wheel);
        Frame();
        EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), c.axis) << c.preciseY << " " << c.direction;
    }
    // A frame without a wheel event has to bring the axis back to 0, or one turn would scroll on.
    Frame();
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
}

TEST_F(DesktopFrontEndTest, OtherButtonsAreMouseButtonsAndTouchMadeMouseEventsAreDropped) {
    front.HandleEvent(MouseButton(true, SDL_BUTTON_RIGHT, 10, 10));
    // Were this press not dropped, it would become finger 0 and the touch count below would be 1.
    front.HandleEvent(MouseButton(true, SDL_BUTTON_LEFT, 10, 10, SDL_TOUCH_MOUSEID));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::TouchCount(), 0);
}

// SDL's own finger id, 77 here, does not reach the game: the touch gets a small number that is
// free at the time. Its position is 0.5 * 450 = 225 across and (1 - 0.25) * 800 = 600 up.
TEST_F(DesktopFrontEndTest, RealTouchesKeepFingersOfTheirOwn) {
    front.HandleEvent(MouseButton(true, SDL_BUTTON_LEFT, 0, 0));
    front.HandleEvent(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
    Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    // Looks the touch up by id, so the test does not depend on the order in which Input lists the
    // two.
    Touch touch = Input::GetTouch(0).fingerId == 1 ? Input::GetTouch(0) : Input::GetTouch(1);
    EXPECT_EQ(touch.fingerId, 1) << "finger 0 is the mouse while it is held";
    EXPECT_EQ(touch.position, glm::vec2(225, 600));
    front.HandleEvent(Finger(SDL_FINGERUP, 77, 0.5f, 0.25f));
    front.HandleEvent(MouseButton(false, SDL_BUTTON_LEFT, 0, 0));
    // One frame reports the releases and another passes after it, so the count below covers just
    // the new finger, which can take number 0 again.
    Frame();
    Frame();
    front.HandleEvent(Finger(SDL_FINGERDOWN, 88, 0.1f, 0.1f));
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
}

TEST_F(DesktopFrontEndTest, EscapeAndBackAreTheEscapeKey) {
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        front.HandleEvent(Key(true, key));
        Frame();
        EXPECT_TRUE(Input::GetKeyDown("Escape")) << SDL_GetKeyName(key);
        // The release makes the next key in the loop a fresh press; a key still held would not
        // count as down again.
        front.HandleEvent(Key(false, key));
        Frame();
    }
    front.HandleEvent(Key(true, SDLK_SPACE));
    Frame();
    EXPECT_TRUE(Input::GetKeyDown("Space"));
}

// No frame runs between the events and the check, so the component must be told from within
// HandleEvent.
TEST_F(DesktopFrontEndTest, FocusLossPausesTheApplication) {
    auto* probe = Object::Create("Probe")->AddComponent<PauseProbe>();
    front.HandleEvent(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    front.HandleEvent(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false}));
}

TEST_F(DesktopFrontEndTest, TheOpenWindowIsWhatTheBackKeySendsToTheBackground) {
    // The back key's move to the background minimises this window: the hook is the front end's.
    ASSERT_TRUE(AppTask::HasMoveToBackHook());
    AppTask::MoveToBack();
    EXPECT_TRUE(front.IsOpen());
    // Pumps whatever events the move to the background has queued: none of them may count as a
    // request to quit.
    EXPECT_TRUE(front.PumpEvents());
    EXPECT_FALSE(front.QuitRequested());
    // A closed window leaves no hook that would reach it.
    front.Close();
    EXPECT_FALSE(AppTask::HasMoveToBackHook());
    AppTask::MoveToBack();
}

// The window stays 450 by 800 while rendering is halved to 225 by 400. A click at (225, 200)
// therefore scales to (112.5, 100), and flipping y gives 400 - 100 = 300.
TEST_F(DesktopFrontEndTest, TouchesUseTheRenderResolution) {
    Screen::SetResolution(225, 400);
    front.HandleEvent(MouseButton(true, SDL_BUTTON_LEFT, 225, 200));
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(112.5f, 300));
}

TEST_F(DesktopFrontEndTest, QuitEndsThePump) {
    EXPECT_TRUE(front.PumpEvents());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Goes through SDL's queue instead of HandleEvent, since the return value of PumpEvents is
    // what is tested.
    SDL_PushEvent(&quit);
    EXPECT_FALSE(front.PumpEvents());
    EXPECT_TRUE(front.QuitRequested());
}

TEST_F(DesktopFrontEndTest, SavesTheRenderedFrameAsPng) {
    auto path = std::filesystem::path(::testing::TempDir()) / "desktop_frame.png";
    // A picture left by an earlier run would pass the signature check at the end.
    std::filesystem::remove(path);
    EXPECT_FALSE(front.SaveScreenshot(path)) << "nothing rendered yet";
    Object* cam = Object::Create("Camera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->SetClearFlags(CameraClear::SolidColor);
    Object::Create("Dot")->AddComponent<SpriteRenderer>()->SetSprite(Sprite::Circle());
    Frame();
    // The screenshot is taken after Present; before the first one there is no frame to save and
    // SaveScreenshot returns false.
    front.Present();
    ASSERT_TRUE(front.SaveScreenshot(path));
    std::ifstream in(path, std::ios::binary);
    char signature[4] = {};
    in.read(signature, 4);
    // A PNG file starts with the byte 0x89 followed by the letters PNG, so the comparison skips
    // the first byte.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
}

TEST_F(DesktopFrontEndTest, WithoutVsyncFramesArePacedToTheTargetRate) {
    // Vsync has to be off for the target rate to set the pace; 100 frames a second make a period
    // of 10 ms.
    Screen::SetVSyncCount(0);
    Screen::SetTargetFrameRate(100);
    front.Present();  // applies the settings and starts the clock
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 5; ++i) front.Present();
    auto elapsed = std::chrono::steady_clock::now() - start;
    // Only a lower bound: a loaded machine may be slower, never faster than the pace. A frame that
    // came in late by less than a frame keeps the schedule, so the first of the five may be due at
    // once: four whole periods is what the pace guarantees whatever the scheduling.
    EXPECT_GE(elapsed, std::chrono::milliseconds(40));
}

}  // namespace
}  // namespace engine
