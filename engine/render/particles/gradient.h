#pragma once
// A colour that changes over 0..1: colour keys and alpha keys, blended or held between keys.

#include <vector>

#include "engine/core/color.h"

namespace engine {

struct GradientColorKey {
    Color color;  // its alpha is not used
    float time = 0;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

// Blend interpolates between keys; Fixed takes the next key's value.
enum class GradientMode { Blend, Fixed };

class Gradient {
public:
    // Opaque white throughout.
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
        SetKeys(std::move(colors), std::move(alphas));
    }
    static Gradient Constant(Color c) { return Gradient({{c, 0}}, {{c.a, 0}}); }
    // From one colour (and alpha) to another.
    static Gradient FromTo(Color start, Color end) {
        return Gradient({{start, 0}, {end, 1}}, {{start.a, 0}, {end.a, 1}});
    }

    // Key times are clamped to 0..1 and sorted. No colour key reads white, no alpha key 1.
    void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
    const std::vector<GradientColorKey>& ColorKeys() const { return colors_; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphas_; }
    GradientMode Mode() const { return mode_; }
    void SetMode(GradientMode mode) { mode_ = mode; }

    // Times outside 0..1 read the ends.
    Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> colors_;
    std::vector<GradientAlphaKey> alphas_;
    GradientMode mode_ = GradientMode::Blend;
};

}  // namespace engine
