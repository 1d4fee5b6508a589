/*
 * Keeps colour and alpha keys as two separate sorted lists and reads both at one time to make a
 * colour. SetKeys establishes the order that the binary search in Sample depends on.
 */
#include "engine/render/particles/gradient.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// NaN needs its own test: clamp would pass it through, and NaN key times would break the sort's
// ordering.
float Clamp01(float t) {
    return std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f);
}

// Keys are sorted by time; returns the blend of the two keys around t, or the next key when fixed.
template <class Key, class Value, class Get, class Lerp>
Value Sample(const std::vector<Key>& keys, float t, bool fixed, Value fallback, Get get, Lerp lerp) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    // The two end checks leave t strictly inside the range, so there is a later key and one before
    // it. Between keys at 0.2 and 0.6, t = 0.3 blends by 0.1 / 0.4 = 0.25.
    auto next =
        std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Key& k) { return x < k.time; });
    const Key& b = *next;
    if (fixed) return get(b);
    const Key& a = *(next - 1);
    float span = b.time - a.time;
    return lerp(get(a), get(b), span > 0 ? (t - a.time) / span : 1.0f);
}

}  // namespace

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    for (auto& k : colors) k.time = Clamp01(k.time);
    for (auto& k : alphas) k.time = Clamp01(k.time);
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    // Stable, so keys sharing a time keep their given order and form a hard step from the first to
    // the last of them.
    std::stable_sort(colors.begin(), colors.end(), byTime);
    std::stable_sort(alphas.begin(), alphas.end(), byTime);
    colors_ = std::move(colors);
    alphas_ = std::move(alphas);
}

Color Gradient::Evaluate(float time) const {
    float t = Clamp01(time);
    bool fixed = mode_ == GradientMode::Fixed;
    Color c = Sample(
        colors_, t, fixed, Color::White(), [](const GradientColorKey& k) { return k.color; },
        [](Color a, Color b, float f) { return Color::LerpUnclamped(a, b, f); });
    c.a = Sample(
        alphas_, t, fixed, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float f) { return a + (b - a) * f; });
    return c;
}

}  // namespace engine
