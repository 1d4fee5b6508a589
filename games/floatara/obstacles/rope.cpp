/*
 * Places, turns and scales the rope's sprite so that it spans from its parent, the pin, to the
 * block.
 */
#include "games/floatara/obstacles/rope.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace floatara {

void Rope::OnLateUpdate() {
    engine::Transform* pin = transform().Parent();
    if (!block || !pin || drawnLength <= 0) return;
    glm::vec3 arm = block->transform().Position() - pin->Position();
    float length = glm::length(glm::vec2(arm));
    if (length <= 0) return;
    // The sprite is centred halfway along the arm and keeps its own depth.
    transform().SetPosition(pin->Position() +
                            glm::vec3(arm.x / 2, arm.y / 2, transform().Position().z - pin->Position().z));
    // An upward arm gives 0 degrees, one pointing to +x gives -90.
    transform().SetEulerAngles({0, 0, glm::degrees(std::atan2(-arm.x, arm.y))});
    glm::vec3 scale = transform().LocalScale();
    transform().SetLocalScale({scale.x, length / drawnLength, scale.z});
}

}  // namespace floatara
