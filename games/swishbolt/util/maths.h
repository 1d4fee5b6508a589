#pragma once
// Angle and screen-to-world helpers. Angles are degrees, counter-clockwise from up.

#include <glm/glm.hpp>

namespace swishbolt {

class Maths {
public:
    // Up (0, 1) turned by `angle`: 0 gives (0, 1), 90 gives (-1, 0).
    static glm::vec2 FloatToVector2(float angle);
    // The inverse, in [0, 360).
    static float Vector2ToAngle(glm::vec2 v);
    // The main camera's world point under the mouse, with z replaced by zPlane; the origin without a camera.
    static glm::vec3 MouseToWorld(int zPlane);
    // The same for the first touch; (0, 0, 0) when no finger touches.
    static glm::vec3 TouchToWorld(int zPlane);
};

}  // namespace swishbolt
