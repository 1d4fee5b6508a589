/*
 * Checks the object's world position each frame and destroys it, or its parent, once it is out of
 * reach.
 */
#include "games/floatara/obstacles/destroyer.h"

#include <glm/geometric.hpp>

#include "engine/core/object.h"

namespace floatara {

void Destroyer::OnUpdate() {
    glm::vec3 p = transform().Position();
    bool isBack = object().Name().find("Back") != std::string::npos;
    // A y below -100 already makes the length exceed 100, so the second branch is reached by
    // "Back" objects alone.
    if (glm::length(p) > kReach && !isBack) {
        engine::Destroy(&object());
    } else if (p.y < -kReach) {
        // A background without a section goes alone.
        engine::Object* parent = object().Parent();
        engine::Destroy(parent ? parent : &object());
    }
}

}  // namespace floatara
