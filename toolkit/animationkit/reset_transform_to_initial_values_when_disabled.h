#pragma once
// Puts its object back where it started each time it is disabled: the local position, rotation and
// scale it had when created. An animation that moved the object leaves no trace once it is hidden.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"

namespace AnimationKit {

class ResetTransformToInitialValuesWhenDisabled : public engine::Component {
public:
    void OnCreate() override;
    void OnDisable() override;

private:
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1.0f};
};

}  // namespace AnimationKit
