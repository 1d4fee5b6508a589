#pragma once
// This frame's input: touches, mouse, keys, named axes and buttons, and a primary pointer.
//
// Feeding: during a frame the front end (or a replay) pushes raw events; the frame loop then calls
// BeginFrame() as step 1 of the next frame, which turns the queued events into that frame's state.
// Each key, mouse button and finger changes at most once per frame: a press and release arriving
// together show as down in one frame and up in the next, never both or neither.
//
// Front-end rule: a left mouse press in the desktop window is delivered as finger 0 (PushTouch),
// never also as a mouse-button press; the other mouse buttons, the pointer position and the wheel go
// through PushMouseButton / PushMouseMove / PushMouseWheel. Touches and the mouse never stand in for
// each other here.
//
// Positions are screen pixels, origin bottom-left, y up. Key names are matched without regard to
// case ("Escape", "Space", "Return", "A", "Left"...). Main thread only.

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/touch.h"

namespace engine {

class Input {
public:
    static constexpr int kMouseButtons = 3;  // 0 left, 1 right, 2 middle
    static constexpr float kNominalFrameTime = 1.0f / 60.0f;

    // Feeding.
    static void PushTouch(int finger, TouchAction action, float x, float y);
    static void PushMouseButton(int button, bool down);
    static void PushMouseMove(float x, float y);
    // Wheel steps, positive away from the user; the steps of one frame add up.
    static void PushMouseWheel(float steps);
    static void PushKey(std::string_view name, bool down);
    // Applies the queued events; unscaledDelta (seconds since the last frame) drives the smoothing
    // of GetAxis.
    static void BeginFrame(float unscaledDelta = kNominalFrameTime);
    // Forgets every event and held input; the screen size and the multi-touch switch stay.
    static void Reset();

    // Replays give positions in fractions of the screen; the renderer keeps this up to date.
    // A size that is not positive is logged and ignored. Default 450x800.
    static void SetScreenSize(int width, int height);
    static int ScreenWidth();
    static int ScreenHeight();

    // On by default. Off: only the first finger is reported (see TouchTracker).
    static void SetMultiTouchEnabled(bool enabled);
    static bool MultiTouchEnabled();

    static int TouchCount();
    // An index out of range is logged and reads a Canceled touch with finger id -1.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();

    // Buttons outside 0..2 read false.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 MousePosition();

    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);

    // Named axes and buttons: see control_bindings.h for the names and settings. GetAxis eases the
    // keys of an axis towards GetAxisRaw's -1, 0 or 1; the mouse and wheel terms are this frame's.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);

    // The desktop has no accelerometer.
    static glm::vec3 Acceleration() { return glm::vec3(0.0f); }

    // The primary pointer: the first finger that goes down while no other is the pointer, or the
    // left mouse button. Held from its down frame until (not including) its up frame. The position
    // stays at the last point after release.
    static bool PointerDown();
    static bool PointerHeld();
    static bool PointerUp();
    static glm::vec2 PointerPosition();
};

}  // namespace engine
