#include "engine/audio/envelope.h"

#include <algorithm>

namespace engine {

float Envelope::Level(float t, float duration) const {
    if (!(t >= 0.0f) || !(t <= duration)) return 0.0f;
    float a = std::max(attack, 0.0f), d = std::max(decay, 0.0f), r = std::max(release, 0.0f);
    const float s = std::clamp(sustain, 0.0f, 1.0f);
    const float stages = a + d + r;
    if (stages > duration && stages > 0.0f) {
        const float shrink = duration / stages;
        a *= shrink;
        d *= shrink;
        r *= shrink;
    }
    if (t < a) return t / a;
    if (t < a + d) return 1.0f - (1.0f - s) * (t - a) / d;
    const float releaseStart = duration - r;
    if (t < releaseStart || r <= 0.0f) return s;
    return s * (duration - t) / r;
}

}  // namespace engine
