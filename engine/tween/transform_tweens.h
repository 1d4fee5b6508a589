#pragma once
// Shortcuts that tween a transform. Each targets the transform (kill by &transform) and dies with its object.

#include <vector>

#include <glm/glm.hpp>

#include "engine/tween/path.h"
#include "engine/tween/tween.h"

namespace engine {

class Transform;

class TransformTweens {
public:
    static Tween Move(Transform& t, const glm::vec3& end, float duration);
    static Tween MoveX(Transform& t, float end, float duration);
    static Tween MoveY(Transform& t, float end, float duration);
    static Tween LocalMove(Transform& t, const glm::vec3& end, float duration);
    static Tween LocalMoveX(Transform& t, float end, float duration);
    static Tween LocalMoveY(Transform& t, float end, float duration);
    static Tween Scale(Transform& t, const glm::vec3& end, float duration);
    static Tween Scale(Transform& t, float end, float duration);
    // Euler angles in degrees, tweened component by component from the current (wrapped) angles.
    static Tween Rotate(Transform& t, const glm::vec3& endEuler, float duration);
    static Tween LocalRotate(Transform& t, const glm::vec3& endEuler, float duration);
    static Tween Path(Transform& t, std::vector<glm::vec3> waypoints, float duration,
                      PathType type = PathType::Linear);
    // A float strength shakes in the xy plane.
    static Tween ShakePosition(Transform& t, float duration, float strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakePosition(Transform& t, float duration, const glm::vec3& strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
};

}  // namespace engine
