#pragma once
// What each named axis and button reads: the defaults, and the definitions in settings that add to
// them or replace one of the same name.
//
//   axes    Horizontal: -left, -a, +right, +d        Vertical: -down, -s, +up, +w
//           Mouse X, Mouse Y: mouse x, mouse y       Mouse ScrollWheel: wheel
//   buttons Fire1: pointer, leftcontrol, left ctrl    Jump: space    Submit: return    Cancel: escape
//
// A definition is a comma-separated list of terms:
//   input.axis.<Name>=<terms>     +<key> / -<key>: +1 / -1 while the key is held (both: 0);
//                                 mouse x, mouse y: the mouse's movement this frame in pixels, and
//                                 wheel: the wheel's steps this frame (positive away from the user),
//                                 each times 0.1, or times f when written as mouse x*f; a leading -
//                                 turns it round
//   input.button.<Name>=<terms>   a key name, mouse 0 to mouse 2, or pointer (the primary pointer:
//                                 a desktop click, a replay's tap, the first touch)
// Key names are matched without regard to case. A name in settings is made of the characters a
// settings key may hold. A term that cannot be read is logged and left out; a definition left with
// no term is logged and ignored, so a default of that name stays.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Motion { MouseX, MouseY, Wheel };

struct AxisBinding {
    std::vector<std::string> negative;  // keys, lower case
    std::vector<std::string> positive;
    struct MotionTerm {
        Motion motion;
        float factor;
    };
    std::vector<MotionTerm> motions;
};

struct ButtonBinding {
    std::vector<std::string> keys;  // lower case
    std::vector<int> mouseButtons;
    bool pointer = false;
};

struct ControlBindings {
    static constexpr float kMotionFactor = 0.1f;
    static constexpr const char* kAxisPrefix = "input.axis.";
    static constexpr const char* kButtonPrefix = "input.button.";

    // The defaults with the settings' definitions over them.
    static ControlBindings Load();

    std::map<std::string, AxisBinding, std::less<>> axes;
    std::map<std::string, ButtonBinding, std::less<>> buttons;
};

// Reads one definition; `where` names it in the log. Nothing when no term could be read.
std::optional<AxisBinding> ParseAxisBinding(std::string_view terms, std::string_view where);
std::optional<ButtonBinding> ParseButtonBinding(std::string_view terms, std::string_view where);

}  // namespace engine
