/*
 * Converts between angles and directions, and from screen points to world points on a chosen z.
 * Angles start at up rather than at the x axis, hence the swapped sine and cosine one way and the
 * 90-degree shift the other.
 */
#include "games/swishbolt/util/maths.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace swishbolt {
namespace {

glm::vec3 ScreenToWorld(glm::vec2 screen, int zPlane) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return {0, 0, static_cast<float>(zPlane)};
    // Depth 0 is enough for an orthographic camera, where depth does not alter x and y; z is
    // overwritten next.
    glm::vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    world.z = static_cast<float>(zPlane);
    return world;
}

}  // namespace

glm::vec2 Maths::FloatToVector2(float angle) {
    float r = angle * engine::kDeg2Rad;
    return glm::normalize(glm::vec2(-std::sin(r), std::cos(r)));
}

float Maths::Vector2ToAngle(glm::vec2 v) {
    float degrees = std::atan2(v.y, v.x) * engine::kRad2Deg;
    // Adding 360 keeps the value positive for fmod, whose result takes the sign of its first
    // argument: right (1, 0) gives 270, and left (-1, 0) gives 450, reduced to 90.
    return std::fmod(degrees - 90.0f + 360.0f, 360.0f);
}

glm::vec3 Maths::MouseToWorld(int zPlane) {
    return ScreenToWorld(engine::Input::MousePosition(), zPlane);
}

glm::vec3 Maths::TouchToWorld(int zPlane) {
    if (engine::Input::TouchCount() == 0) return glm::vec3(0.0f);
    return ScreenToWorld(engine::Input::GetTouch(0).position, zPlane);
}

}  // namespace swishbolt
