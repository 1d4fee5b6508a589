#pragma once
// Named axes and buttons over keys, mouse buttons, the primary pointer, the mouse's movement and the
// wheel. The names and what they read are in control_bindings.h: defaults, and definitions in
// settings, read again whenever the settings change. Names are matched exactly. Unknown names are
// logged once each and read as 0 / not pressed.

#include <set>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/input/control_bindings.h"
#include "engine/input/pointer_tracker.h"
#include "engine/input/press_tracker.h"

namespace engine {

class VirtualControls {
public:
    // How fast the smoothed key part of an axis follows its keys, in units per second.
    static constexpr float kSensitivity = 3.0f;
    // How fast it falls back to 0 when no key of the axis is held.
    static constexpr float kGravity = 3.0f;

    // Key names in the trackers are lower case.
    VirtualControls(const PressTracker<std::string>& keys, const PressTracker<int>& mouse,
                    const PointerTracker& pointer);

    // Takes this frame's mouse movement (pixels) and wheel steps, and moves every smoothed axis
    // towards its raw key value over dt seconds; a reversal snaps through 0.
    void Update(float dt, glm::vec2 mouseDelta, float wheel);
    void Clear();

    // Keys eased, plus the movement terms as they are.
    float Axis(std::string_view name);
    float AxisRaw(std::string_view name);
    bool Button(std::string_view name) { return ButtonIs(name, PressEdge::Held); }
    bool ButtonDown(std::string_view name) { return ButtonIs(name, PressEdge::Down); }
    bool ButtonUp(std::string_view name) { return ButtonIs(name, PressEdge::Up); }

private:
    struct AxisState {
        AxisBinding binding;
        float smoothed = 0;
    };

    // Reads the bindings again when the settings changed.
    void Refresh();
    AxisState* FindAxis(std::string_view name);
    // Refreshes first; logs an unknown name.
    const AxisState* LookUpAxis(std::string_view name);
    float KeyValue(const AxisBinding& axis) const;
    float MotionValue(const AxisBinding& axis) const;
    bool ButtonIs(std::string_view name, PressEdge edge);
    void ReportUnknown(std::string_view kind, std::string_view name);

    const PressTracker<std::string>& keys_;
    const PressTracker<int>& mouse_;
    const PointerTracker& pointer_;
    glm::vec2 mouseDelta_{0.0f};
    float wheel_ = 0;
    bool loaded_ = false;
    unsigned long long settingsVersion_ = 0;
    std::map<std::string, AxisState, std::less<>> axes_;
    std::map<std::string, ButtonBinding, std::less<>> buttons_;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
