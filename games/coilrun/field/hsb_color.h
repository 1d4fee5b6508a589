#pragma once
// A colour as hue, saturation and brightness, each 0..1 (the hue a fraction of a full turn), with
// alpha; converted to and from red-green-blue the standard way.

#include "engine/core/color.h"

namespace coilrun {

struct HSBColor {
    float h = 0;
    float s = 0;
    float b = 0;
    float a = 1;

    HSBColor() = default;
    HSBColor(float hue, float saturation, float brightness, float alpha = 1)
        : h(hue), s(saturation), b(brightness), a(alpha) {}
    explicit HSBColor(const engine::Color& color) : HSBColor(FromColor(color)) {}

    engine::Color ToColor() const { return ToColor(*this); }
    // A hue past a full turn gives black; each channel is clamped to 0..1.
    static engine::Color ToColor(const HSBColor& hsb);
    static HSBColor FromColor(const engine::Color& color);
    // Hue the shorter way round; the other colour's hue (and saturation) where one has none.
    static HSBColor Lerp(const HSBColor& from, const HSBColor& to, float t);
};

}  // namespace coilrun
