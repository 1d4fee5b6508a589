#pragma once
// A sphere; its radius scales with the largest absolute axis of the object's scale.

#include "engine/physics3d/collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale, bool concaveAllowed) const override;
    float InnerRadius(const glm::vec3& scale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
