#pragma once
// The little motions of the screens: fading labels, the perfect banner, the sweeping light, the drag
// hint, the more-balls notice and the confetti.

#include <glm/glm.hpp>

namespace twistpath {

struct Fades {
    // Fades in over the first fifth of a one-second life and out over the last.
    static float LabelAlpha(float t);
    // A score pop-up climbing 400 units in its second of life.
    static glm::vec2 ScoreLabelPosition(float t, float offsetX) { return {offsetX, 400 * t - 1150}; }
    static float PerfectBannerY(float t) { return 400 * t - 600; }
    // Yaw of the background light, sweeping -30..30 and back every 12 s with rests at both ends.
    static float LightYaw(float cycleTime);
    // The drag hint's swing along a parabola every 2 s.
    static glm::vec2 TouchIconPosition(float cycleTime);
    // Font size of the more-balls notice, t seconds after it appears.
    static int NoticeFontSize(float t);
};

}  // namespace twistpath
