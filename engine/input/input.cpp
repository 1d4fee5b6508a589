/*
 * Collects input events as they arrive and applies them in one batch per frame, so queries give
 * the same answer throughout a frame. The Push methods only append to a queue in one shared state.
 * BeginFrame drains it into the touch, mouse and key trackers, then updates the pointer from
 * those, and last the named axes and buttons. The getters read what that left behind, so
 * BeginFrame must run before a frame's queries.
 */
#include "engine/input/input.h"

#include <cmath>
#include <string>

#include "engine/core/ascii.h"
#include "engine/core/log.h"
#include "engine/input/pointer_tracker.h"
#include "engine/input/press_tracker.h"
#include "engine/input/touch_tracker.h"
#include "engine/input/virtual_controls.h"

namespace engine {
namespace {

// One queued event of any kind. Which fields count depends on kind; the factories fill just those
// and leave the rest at their defaults.
struct RawEvent {
    enum class Kind { Touch, MouseButton, MouseMove, Wheel, Key };
    Kind kind = Kind::Touch;
    int id = 0;  // finger or mouse button
    TouchAction action = TouchAction::Move;
    bool down = false;
    glm::vec2 position{0.0f};
    std::string key;

    static RawEvent Touch(int finger, TouchAction action, glm::vec2 position) {
        RawEvent e;
        e.kind = Kind::Touch;
        e.id = finger;
        e.action = action;
        e.position = position;
        return e;
    }
    static RawEvent MouseButton(int button, bool down) {
        RawEvent e;
        e.kind = Kind::MouseButton;
        e.id = button;
        e.down = down;
        return e;
    }
    static RawEvent MouseMove(glm::vec2 position) {
        RawEvent e;
        e.kind = Kind::MouseMove;
        e.position = position;
        return e;
    }
    static RawEvent Wheel(float steps) {
        RawEvent e;
        e.kind = Kind::Wheel;
        // The step count travels in position.y, and Apply reads it from there.
        e.position = {0.0f, steps};
        return e;
    }
    static RawEvent Key(std::string key, bool down) {
        RawEvent e;
        e.kind = Kind::Key;
        e.key = std::move(key);
        e.down = down;
        return e;
    }
};

// Shared by the static Input methods. controls is constructed from keys, mouse and pointer;
// members are built in declaration order, so it must stay below them.
struct InputState {
    std::vector<RawEvent> queue;  // events held back from the last frame come first
    TouchTracker touches;
    PressTracker<int> mouse;
    PressTracker<std::string> keys;
    PointerTracker pointer;
    VirtualControls controls{keys, mouse, pointer};
    glm::vec2 mousePosition{0.0f};
    float wheel = 0;  // steps of the frame being applied
    int width = 450;
    int height = 800;

    // Returns false when the event must wait for the next frame.
    bool Apply(const RawEvent& event) {
        switch (event.kind) {
            case RawEvent::Kind::Touch:
                return touches.Apply(event.id, event.action, event.position);
            case RawEvent::Kind::MouseButton:
                return mouse.Apply(event.id, event.down);
            case RawEvent::Kind::Key:
                return keys.Apply(event.key, event.down);
            case RawEvent::Kind::MouseMove:
                mousePosition = event.position;
                return true;
            case RawEvent::Kind::Wheel:
                // Steps add up, so three wheel events of 1 in a frame read as 3. Mouse moves
                // overwrite instead, leaving the last position.
                wheel += event.position.y;
                return true;
        }
        return true;
    }
};

InputState& State() {
    // Built on the first call and kept until the program ends. Access to it takes no lock, so
    // pushes and BeginFrame must not run at the same time.
    static InputState state;
    return state;
}

bool ValidMouseButton(int button) {
    return button >= 0 && button < Input::kMouseButtons;
}

}  // namespace

void Input::PushTouch(int finger, TouchAction action, float x, float y) {
    State().queue.push_back(RawEvent::Touch(finger, action, {x, y}));
}

void Input::PushMouseButton(int button, bool down) {
    // Refused before queueing, so the mouse tracker sees only buttons from 0 up to kMouseButtons -
    // 1.
    if (!ValidMouseButton(button)) {
        Log::Warning("mouse button " + std::to_string(button) + " is not tracked; ignored");
        return;
    }
    State().queue.push_back(RawEvent::MouseButton(button, down));
}

void Input::PushMouseMove(float x, float y) {
    State().queue.push_back(RawEvent::MouseMove({x, y}));
}

void Input::PushMouseWheel(float steps) {
    // The steps are summed over a frame, so a single NaN would spoil that frame's whole total.
    if (!std::isfinite(steps)) {
        Log::Warning("a wheel event that is not a number; ignored");
        return;
    }
    State().queue.push_back(RawEvent::Wheel(steps));
}

void Input::PushKey(std::string_view name, bool down) {
    if (name.empty()) {
        Log::Warning("key event without a key name; ignored");
        return;
    }
    // Names are stored in lower case; the key getters lower theirs the same way, and the bindings
    // hold lower-case keys too. "Space" and "space" are thus one key.
    State().queue.push_back(RawEvent::Key(ToLowerAscii(name), down));
}

// The order matters: trackers open the frame, events are applied, touches close it, then the
// pointer reads touches and mouse, and the controls come last because they are built on the
// pointer, mouse and keys. Events pushed after this call wait for the next one.
void Input::BeginFrame(float unscaledDelta) {
    InputState& s = State();
    s.touches.BeginFrame();
    s.mouse.BeginFrame();
    s.keys.BeginFrame();
    // Saved before the events so that the controls get the frame's net movement: from (10, 10)
    // through (14, 10) to (20, 15) gives (10, 5).
    const glm::vec2 mouseBefore = s.mousePosition;
    s.wheel = 0;
    std::vector<RawEvent> pending;
    // Swapping empties the queue first, so events held back can go into it without disturbing the
    // loop. They keep their order and stand ahead of later pushes. If B of A, B, C must wait, A
    // and C apply now and B leads the next frame.
    pending.swap(s.queue);
    for (RawEvent& event : pending) {
        if (!s.Apply(event)) s.queue.push_back(std::move(event));
    }
    s.touches.EndFrame();
    s.pointer.Update(s.touches.Touches(), s.mouse, s.mousePosition);
    s.controls.Update(unscaledDelta, s.mousePosition - mouseBefore, s.wheel);
}

// Events not yet applied are dropped along with the tracked state. The screen size is kept.
void Input::Reset() {
    InputState& s = State();
    s.queue.clear();
    s.touches.Clear();
    s.mouse.Clear();
    s.keys.Clear();
    s.controls.Clear();
    s.pointer.Clear();
    s.mousePosition = glm::vec2(0.0f);
    s.wheel = 0;
}

void Input::SetScreenSize(int width, int height) {
    // Both sides must be positive, or neither is changed; 0x800 keeps the previous width and
    // height.
    if (width <= 0 || height <= 0) {
        Log::Error("screen size " + std::to_string(width) + "x" + std::to_string(height) + " refused; kept " +
                   std::to_string(State().width) + "x" + std::to_string(State().height));
        return;
    }
    State().width = width;
    State().height = height;
}

int Input::ScreenWidth() {
    return State().width;
}
int Input::ScreenHeight() {
    return State().height;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    State().touches.SetMultiTouchEnabled(enabled);
}
bool Input::MultiTouchEnabled() {
    return State().touches.MultiTouchEnabled();
}

int Input::TouchCount() {
    return static_cast<int>(State().touches.Touches().size());
}

// The index is a place in this frame's list, from 0 to TouchCount() - 1, not a finger id. Out of
// range it logs an error and returns a default Touch.
Touch Input::GetTouch(int index) {
    const std::vector<Touch>& touches = State().touches.Touches();
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        Log::Error("touch " + std::to_string(index) + " asked for with " + std::to_string(touches.size()) +
                   " touches down");
        return Touch{};
    }
    return touches[index];
}

const std::vector<Touch>& Input::Touches() {
    return State().touches.Touches();
}

// An untracked button reads as not pressed, without a log line; the check also keeps such numbers
// away from the tracker. The Down and Up forms do the same.
bool Input::GetMouseButton(int button) {
    return ValidMouseButton(button) && State().mouse.Held(button);
}
bool Input::GetMouseButtonDown(int button) {
    return ValidMouseButton(button) && State().mouse.Down(button);
}
bool Input::GetMouseButtonUp(int button) {
    return ValidMouseButton(button) && State().mouse.Up(button);
}
glm::vec2 Input::MousePosition() {
    return State().mousePosition;
}

bool Input::GetKey(std::string_view name) {
    return State().keys.Held(ToLowerAscii(name));
}
bool Input::GetKeyDown(std::string_view name) {
    return State().keys.Down(ToLowerAscii(name));
}
bool Input::GetKeyUp(std::string_view name) {
    return State().keys.Up(ToLowerAscii(name));
}

// Axis and button names are passed on as given, without the lower-casing that key names get.
float Input::GetAxis(std::string_view name) {
    return State().controls.Axis(name);
}
float Input::GetAxisRaw(std::string_view name) {
    return State().controls.AxisRaw(name);
}
bool Input::GetButton(std::string_view name) {
    return State().controls.Button(name);
}
bool Input::GetButtonDown(std::string_view name) {
    return State().controls.ButtonDown(name);
}
bool Input::GetButtonUp(std::string_view name) {
    return State().controls.ButtonUp(name);
}

bool Input::PointerDown() {
    return State().pointer.Down();
}
bool Input::PointerHeld() {
    return State().pointer.Held();
}
bool Input::PointerUp() {
    return State().pointer.Up();
}
glm::vec2 Input::PointerPosition() {
    return State().pointer.Position();
}

}  // namespace engine
