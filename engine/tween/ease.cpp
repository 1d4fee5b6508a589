/*
 * Computes easing curves and converts between a curve and its text name. EaseValue settles times
 * at or beyond the ends itself and then picks a formula, so the helpers deal only with times from
 * 0 to 1. Many in-out curves come from their in-curve through InOut, and several out-curves are
 * the in-curve turned round as 1 - in(1 - t). The name functions share one table whose order must
 * follow the Ease enum.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas of equal steepness that meet at 1; 7.5625 is 2.75 squared, so the first reaches 1
// at t = 1 / 2.75. Each later piece measures t from the middle of its hop and adds the height of
// its lowest point: t = 0.5 becomes about -0.045 and gives 0.0156 + 0.75 = 0.7656.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Mirrors an in-curve into its in-out form.
template <class In>
float InOut(float t, In in) {
    // Each half runs the in-curve at double speed and half height, the second one turned round.
    // With a cubic, 0.25 gives 0.125 / 2 = 0.0625 and 0.75 gives 1 - 0.0625 = 0.9375.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

float InElastic(float t) {
    // Makes one swing of the sine last 0.3 of t. The 10.75 puts the angle at -pi/2 when t is 1, so
    // the curve lands on 1.
    constexpr float c = 2 * kPi / 3;
    return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * c);
}

float InOutElastic(float t) {
    // At t = 0.5 the angle is -pi/2 and both branches give 0.5, so the halves join without a jump.
    constexpr float c = 2 * kPi / 4.5f;
    const float s = std::sin((20 * t - 11.125f) * c);
    return t < 0.5f ? -std::exp2(20 * t - 10) * s / 2 : std::exp2(-20 * t + 10) * s / 2 + 1;
}

float InBack(float t) {
    // Stays below 0 until t is about 0.63: t = 0.5 gives 0.338 - 0.425, about -0.088.
    return (kBackOvershoot + 1) * t * t * t - kBackOvershoot * t * t;
}

float InOutBack(float t) {
    // Each half has half the height, which would halve the dip as well; the larger factor keeps it
    // at about 0.1, as in InBack.
    constexpr float c = kBackOvershoot * 1.525f;
    if (t < 0.5f) return (2 * t) * (2 * t) * ((c + 1) * 2 * t - c) / 2;
    const float u = 2 * t - 2;
    return (u * u * ((c + 1) * u + c) + 2) / 2;
}

// Indexed by the enum's value in both directions, so a new ease needs its name at the same
// position. A missing name would still compile and leave an empty entry at the end.
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InElastic",  "OutElastic",  "InOutElastic", "InBack",    "OutBack",    "InOutBack",
    "InBounce",  "OutBounce",  "InOutBounce",
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // The size check must come first, because std::equal reads as many characters from b as a has.
    // The casts matter because std::tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

float EaseValue(Ease ease, float t) {
    if (!(t > 0)) return 0;  // also catches NaN
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return Power(t, 2);
        case Ease::OutQuad:
            return 1 - Power(1 - t, 2);
        case Ease::InOutQuad:
            return InOut(t, [](float x) { return Power(x, 2); });
        case Ease::InCubic:
            return Power(t, 3);
        case Ease::OutCubic:
            return 1 - Power(1 - t, 3);
        case Ease::InOutCubic:
            return InOut(t, [](float x) { return Power(x, 3); });
        case Ease::InQuart:
            return Power(t, 4);
        case Ease::OutQuart:
            return 1 - Power(1 - t, 4);
        case Ease::InOutQuart:
            return InOut(t, [](float x) { return Power(x, 4); });
        case Ease::InQuint:
            return Power(t, 5);
        case Ease::OutQuint:
            return 1 - Power(1 - t, 5);
        case Ease::InOutQuint:
            return InOut(t, [](float x) { return Power(x, 5); });
        case Ease::InExpo:
            return std::exp2(10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            return InOut(t, [](float x) { return std::exp2(10 * x - 10); });
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return InOut(t, [](float x) { return 1 - std::sqrt(1 - x * x); });
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return 1 - InElastic(1 - t);
        case Ease::InOutElastic:
            return InOutElastic(t);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return 1 - InBack(1 - t);
        case Ease::InOutBack:
            return InOutBack(t);
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(t, [](float x) { return 1 - OutBounce(1 - x); });
    }
    // Reached only by a value outside the enum, which plays linearly; EaseName answers "Linear"
    // for it too.
    return t;
}

std::string_view EaseName(Ease ease) {
    const int index = static_cast<int>(ease);
    return index >= 0 && index < kEaseCount ? kNames[index] : std::string_view("Linear");
}

std::optional<Ease> FindEase(std::string_view name) {
    for (int i = 0; i < kEaseCount; ++i) {
        if (SameIgnoringCase(kNames[i], name)) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

Ease EaseFromName(std::string_view name, Ease fallback) {
    if (auto found = FindEase(name)) return *found;
    Log::Warning("Unknown ease \"" + std::string(name) + "\", using " + std::string(EaseName(fallback)));
    return fallback;
}

}  // namespace engine
