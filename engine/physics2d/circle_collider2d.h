#pragma once
// A circle; under non-uniform scale the radius follows the larger axis.

#include "engine/physics2d/collider2d.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);  // must be positive and finite

protected:
    void BuildShapes(const Affine2D& frame, FixtureSink2D& sink) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
