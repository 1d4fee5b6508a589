#pragma once
// Named axes and buttons over keys and mouse buttons, from a fixed table:
//   axes    Horizontal (Left/A negative, Right/D positive), Vertical (Down/S negative, Up/W positive)
//   buttons Fire1 (left mouse button, LeftControl), Jump (Space), Submit (Return), Cancel (Escape)
// Names are matched exactly. Unknown names are logged once each and read as 0 / not pressed.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/press_tracker.h"

namespace engine {

struct AxisBinding;
struct ButtonBinding;

class VirtualControls {
public:
    // How fast the smoothed value of an axis follows its keys, in units per second.
    static constexpr float kSensitivity = 3.0f;
    // How fast it falls back to 0 when no key of the axis is held.
    static constexpr float kGravity = 3.0f;

    // Key names in the trackers are lower case.
    VirtualControls(const PressTracker<std::string>& keys, const PressTracker<int>& mouse);

    // Moves every smoothed axis towards its raw value over dt seconds; a reversal snaps through 0.
    void Update(float dt);
    void Clear();

    float Axis(std::string_view name);
    float AxisRaw(std::string_view name);
    bool Button(std::string_view name) { return ButtonIs(name, PressEdge::Held); }
    bool ButtonDown(std::string_view name) { return ButtonIs(name, PressEdge::Down); }
    bool ButtonUp(std::string_view name) { return ButtonIs(name, PressEdge::Up); }

private:
    int AxisIndex(std::string_view name);
    float Raw(const AxisBinding& axis) const;
    bool ButtonIs(std::string_view name, PressEdge edge);
    void ReportUnknown(std::string_view kind, std::string_view name);

    const PressTracker<std::string>& keys_;
    const PressTracker<int>& mouse_;
    std::vector<float> smoothed_;  // one per axis of the table
    std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
