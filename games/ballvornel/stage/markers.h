#pragma once
// Position markers of a shape template, and the empty generator component of the scene.

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace ballvornel {

// Where the goal shape's flag stands.
class FlagPosition : public engine::Component {
public:
    glm::vec3 GetPosition() const { return transform().Position(); }
};

// Where a designer meant a gem; the run uses the gems the templates carry instead.
class CrystalPosition : public engine::Component {
public:
    glm::vec3 GetPosition() const { return transform().Position(); }
};

class StageGenerator : public engine::Component {};

}  // namespace ballvornel
