#pragma once
// A capsule filling a box of the given size: round ends on the long axis given by the direction.
// It is made of two circles and a box.

#include <glm/glm.hpp>

#include "engine/physics2d/collider2d.h"

namespace engine {

enum class CapsuleDirection2D { Vertical, Horizontal };

class CapsuleCollider2D : public Collider2D {
public:
    const glm::vec2& Size() const { return size_; }
    void SetSize(const glm::vec2& size);  // both sides positive and finite
    CapsuleDirection2D Direction() const { return direction_; }
    void SetDirection(CapsuleDirection2D direction);

protected:
    void BuildShapes(const Affine2D& frame, FixtureSink2D& sink) const override;

private:
    glm::vec2 size_{0.5f, 1.0f};
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace engine
