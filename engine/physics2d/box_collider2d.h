#pragma once
// An axis-aligned box in the object's local space.

#include <glm/glm.hpp>

#include "engine/physics2d/collider2d.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    const glm::vec2& Size() const { return size_; }
    void SetSize(const glm::vec2& size);  // both sides positive and finite

protected:
    void BuildShapes(const Affine2D& frame, FixtureSink2D& sink) const override;

private:
    glm::vec2 size_{1.0f};
};

}  // namespace engine
