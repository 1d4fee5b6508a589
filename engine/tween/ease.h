#pragma once
// Standard easing curves: a normalised time in [0, 1] mapped to a progress that starts at 0 and ends at 1.

#include <optional>
#include <string_view>

namespace engine {

// One family per line.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// The ease every new value tween starts with.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Overshoot of the back curves.
inline constexpr float kBackOvershoot = 1.70158f;

// Time is clamped to [0, 1], so the ends are exact: EaseValue(e, 0) == 0 and EaseValue(e, 1) == 1.
// Back and elastic curves leave [0, 1] in between.
float EaseValue(Ease ease, float time);

// "OutQuad" for Ease::OutQuad.
std::string_view EaseName(Ease ease);

// Case-insensitive lookup of EaseName's text; none for an unknown name.
std::optional<Ease> FindEase(std::string_view name);

// As FindEase, but an unknown name is logged and gives `fallback`.
Ease EaseFromName(std::string_view name, Ease fallback = kDefaultEase);

}  // namespace engine
