#include "helper_library/extensions/debug_drawing.h"

#include <cmath>
#include <numbers>

#include "engine/render/debug_lines.h"

namespace helper::Extensions {
namespace {

void DrawCircle(glm::vec3 centre, float radius, engine::Color color, float duration) {
    const int segments = static_cast<int>(radius * 20 / 0.2f);
    if (segments <= 0) return;  // a radius this small gives no segment
    constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
    const float step = kFullTurn / static_cast<float>(segments);
    auto at = [&](float a) { return centre + radius * glm::vec3(std::cos(a), std::sin(a), 0); };
    // Counted, not summed: adding the step up to a full turn could stop one segment early or late.
    for (int i = 0; i < segments; ++i)
        engine::DebugLines::Add(at(step * static_cast<float>(i)), at(step * static_cast<float>(i + 1)), color,
                                duration);
}

}  // namespace

void DrawVector2(glm::vec2 val, float radius, engine::Color c, float duration) {
    DrawCircle({val.x, val.y, 0}, radius, c, duration);
}

void DrawVector2(glm::vec2 val, engine::Color color) {
    DrawVector2(val, kDebugPointRadius, color, 0);
}

void DrawVector3(glm::vec3 val, float radius, engine::Color c, float duration) {
    DrawCircle({val.x, val.y, 0}, radius, c, duration);
}

void DrawVector3(glm::vec3 val, engine::Color color) {
    DrawVector3(val, kDebugPointRadius, color, 0);
}

}  // namespace helper::Extensions
