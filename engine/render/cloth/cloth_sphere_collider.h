#pragma once
// A sphere that cloth keeps its points out of. It has no physics of its own: cloths read its world
// centre and radius when they step.

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

class ClothSphereCollider : public Component {
public:
    float Radius() const { return radius_; }
    // Not positive or not finite: logged and ignored.
    void SetRadius(float radius);
    // In the object's local space.
    const glm::vec3& Center() const { return center_; }
    void SetCenter(const glm::vec3& center) { center_ = center; }

    glm::vec3 WorldCenter() const;
    // The radius times the largest axis of the object's world scale.
    float WorldRadius() const;

private:
    float radius_ = 0.5f;
    glm::vec3 center_{0.0f};
};

}  // namespace engine
