#pragma once
// Where in the system's local space particles are born and which way they set off.
//
// Point: from the centre in every direction. Circle: in the x-y plane, outwards. Sphere and
// Hemisphere (the half towards +y): outwards. Cone: from a disc in the x-z plane, around +y,
// tilted outwards up to the cone angle at the rim. Box: anywhere in the box, towards +y.

#include <glm/glm.hpp>

#include "engine/core/random.h"

namespace engine {

enum class ParticleShapeType { Point, Circle, Sphere, Hemisphere, Cone, Box };

struct ParticleShape {
    bool enabled = true;  // off: every particle starts at the centre, heading +y
    ParticleShapeType type = ParticleShapeType::Cone;
    float radius = 1;
    // Share of the radius, from the rim inwards, that emits: 0 the rim only, 1 the whole area.
    float radiusThickness = 1;
    float angle = 25;  // cone, degrees from its axis
    float arc = 360;   // circle and cone, degrees of the turn used from +x
    glm::vec3 boxSize{1.0f};
    // 0 keeps the shape's direction, 1 gives a random one.
    float randomizeDirection = 0;
};

struct ShapeSample {
    glm::vec3 position{0.0f};
    glm::vec3 direction{0, 1, 0};  // unit length
};

ShapeSample SampleShape(const ParticleShape& shape, SeededRandom& random);

}  // namespace engine
