/*
 * Converts between 2D and 3D vectors, singly or by whole array, and takes screen points through
 * the main camera. The array forms run the single conversions on each element, so order and length
 * carry over. Both world-point overloads make the same camera check first, and a failed check
 * costs a log entry rather than an exception.
 */
#include "helper_library/extensions/vectors.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"

namespace helper::Extensions {
namespace {

// Without a main camera there is no world to map to: logged, and the point comes back as it was.
bool HasMainCamera() {
    if (engine::Camera::Main()) return true;
    engine::Log::Error("ToWorldPoint: there is no main camera");
    return false;
}

}  // namespace

glm::vec2 ToVector2(glm::vec3 val) {
    return {val.x, val.y};
}

glm::vec3 ToVector3(glm::vec2 val) {
    return {val.x, val.y, 0.0f};
}

std::vector<glm::vec2> ToVector2Array(const std::vector<glm::vec3>& arr) {
    std::vector<glm::vec2> out;
    out.reserve(arr.size());
    for (const glm::vec3& v : arr) out.push_back(ToVector2(v));
    return out;
}

std::vector<glm::vec3> ToVector3Array(const std::vector<glm::vec2>& arr) {
    std::vector<glm::vec3> out;
    out.reserve(arr.size());
    for (const glm::vec2& v : arr) out.push_back(ToVector3(v));
    return out;
}

glm::vec2 ToWorldPoint(glm::vec2 val) {
    if (!HasMainCamera()) return val;
    return ToVector2(engine::Camera::Main()->ScreenToWorldPoint(ToVector3(val)));
}

glm::vec3 ToWorldPoint(glm::vec3 val) {
    if (!HasMainCamera()) return val;
    glm::vec3 world = engine::Camera::Main()->ScreenToWorldPoint(val);
    // The input's z has already gone to the camera by now; only the result is flattened.
    world.z = 0;
    return world;
}

}  // namespace helper::Extensions
