#pragma once
// A box centred on the collider's centre; absolute extents are used under negative scale.

#include "engine/physics3d/collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    const glm::vec3& Size() const { return size_; }
    void SetSize(const glm::vec3& size);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale, bool concaveAllowed) const override;
    float InnerRadius(const glm::vec3& scale) const override;

private:
    glm::vec3 size_{1};
};

}  // namespace engine
