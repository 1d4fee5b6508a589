/*
 * Converts between the two colour forms and blends in hue space. Hues are stored as fractions of a
 * turn but worked on in degrees, so each method scales by 360 on the way in or out.
 */
#include "games/coilrun/field/hsb_color.h"

#include <algorithm>
#include <cmath>

namespace coilrun {

engine::Color HSBColor::ToColor(const HSBColor& hsb) {
    float r = hsb.b, g = hsb.b, bl = hsb.b;
    // With no saturation all three channels equal the brightness, and the hue plays no part.
    if (hsb.s != 0) {
        const float hue = hsb.h * 360.0f;
        const float max = hsb.b;
        const float dif = hsb.b * hsb.s;
        const float min = hsb.b - dif;
        // In each 60-degree sector one channel is at max, one at min and the third slides between
        // them. Hue 90 with brightness 1 and saturation 0.5 gives min 0.5, so red is 0.5 + 30 *
        // 0.5 / 60 = 0.75, green 1 and blue 0.5.
        if (hue < 60) {
            r = max, g = min + hue * dif / 60, bl = min;
        } else if (hue < 120) {
            r = min + (120 - hue) * dif / 60, g = max, bl = min;
        } else if (hue < 180) {
            r = min, g = max, bl = min + (hue - 120) * dif / 60;
        } else if (hue < 240) {
            r = min, g = min + (240 - hue) * dif / 60, bl = max;
        } else if (hue < 300) {
            r = min + (hue - 240) * dif / 60, g = min, bl = max;
        } else if (hue <= 360) {
            r = max, g = min, bl = min + (360 - hue) * dif / 60;
        } else {
            r = g = bl = 0;
        }
    }
    return {std::clamp(r, 0.0f, 1.0f), std::clamp(g, 0.0f, 1.0f), std::clamp(bl, 0.0f, 1.0f), hsb.a};
}

HSBColor HSBColor::FromColor(const engine::Color& color) {
    const float max = std::max({color.r, color.g, color.b});
    const float min = std::min({color.r, color.g, color.b});
    HSBColor out(0, 0, max, color.a);
    // Black returns early, before the division by max; a grey returns below, before the division
    // by dif. Both keep hue 0 and saturation 0.
    if (max <= 0) return out;
    const float dif = max - min;
    out.s = dif / max;
    if (dif <= 0) return out;
    float hue;
    if (max == color.r)
        hue = (color.g - color.b) / dif * 60;
    else if (max == color.g)
        hue = (color.b - color.r) / dif * 60 + 120;
    else
        hue = (color.r - color.g) / dif * 60 + 240;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -30, which becomes 330.
    if (hue < 0) hue += 360;
    out.h = hue / 360;
    return out;
}

HSBColor HSBColor::Lerp(const HSBColor& from, const HSBColor& to, float t) {
    float h, s;
    // A black end has no meaningful hue or saturation, so both come from the other colour and only
    // brightness and alpha fade.
    if (from.b == 0) {
        h = to.h, s = to.s;
    } else if (to.b == 0) {
        h = from.h, s = from.s;
    } else {
        if (from.s == 0)
            h = to.h;
        else if (to.s == 0)
            h = from.h;
        else {
            float angle = std::lerp(from.h * 360, to.h * 360, t);
            float start = from.h * 360, end = to.h * 360;
            // When the ends are over 180 degrees apart, the smaller one is raised by a full turn.
            // From 350 to 10 the blend runs from 350 to 370, and halfway is 360, which wraps to 0
            // instead of passing through 180.
            if (end - start > 180)
                angle = std::lerp(start + 360, end, t);
            else if (start - end > 180)
                angle = std::lerp(start, end + 360, t);
            angle = std::fmod(angle, 360.0f);
            if (angle < 0) angle += 360;
            h = angle / 360;
        }
        s = std::lerp(from.s, to.s, t);
    }
    return {h, s, std::lerp(from.b, to.b, t), std::lerp(from.a, to.a, t)};
}

}  // namespace coilrun
