#pragma once
// A capsule along one local axis; height is the full length including both caps.

#include "engine/physics3d/collider.h"

namespace engine {

enum class CapsuleAxis { X = 0, Y = 1, Z = 2 };

class CapsuleCollider : public Collider {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);
    CapsuleAxis Axis() const { return axis_; }
    void SetAxis(CapsuleAxis axis);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale, bool concaveAllowed) const override;
    float InnerRadius(const glm::vec3& scale) const override;

private:
    // World radius and full height at a scale.
    float ScaledRadius(const glm::vec3& scale) const;
    float ScaledHeight(const glm::vec3& scale) const;

    float radius_ = 0.5f;
    float height_ = 2.0f;
    CapsuleAxis axis_ = CapsuleAxis::Y;
};

}  // namespace engine
