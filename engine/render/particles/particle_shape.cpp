/*
 * Draws a random birth position and heading for one particle from the shape's settings.
 * SampleShape lets Sample pick both by shape type, then bends the heading towards a random one if
 * asked. Sizes, angles and shares are clamped where they are used, so the settings may hold values
 * out of range.
 */
#include "engine/render/particles/particle_shape.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace engine {
namespace {

// A radius spread evenly over the emitting band of a disc (power 2) or a ball (power 3).
float BandRadius(const ParticleShape& s, SeededRandom& random, float power) {
    float outer = std::max(s.radius, 0.0f);
    float inner = outer * (1.0f - std::clamp(s.radiusThickness, 0.0f, 1.0f));
    // Area grows with the square of the radius and volume with the cube, so the draw is made on
    // the power and the root taken after; an even draw of the radius would crowd the centre.
    // Radius 2, thickness 0.5 and power 2 draw from 1 to 4, and a middle draw of 2.5 gives about
    // 1.58.
    float a = std::pow(inner, power), b = std::pow(outer, power);
    return std::pow(a + (b - a) * random.Value(), 1.0f / power);
}

float ArcAngle(const ParticleShape& s, SeededRandom& random) {
    return std::clamp(s.arc, 0.0f, 360.0f) * random.Value() * kDeg2Rad;
}

ShapeSample Sample(const ParticleShape& s, SeededRandom& random) {
    switch (s.type) {
        case ParticleShapeType::Point:
            return {{0, 0, 0}, random.OnUnitSphere()};
        case ParticleShapeType::Circle: {
            float theta = ArcAngle(s, random);
            glm::vec3 dir(std::cos(theta), std::sin(theta), 0);
            return {dir * BandRadius(s, random, 2), dir};
        }
        case ParticleShapeType::Sphere:
        case ParticleShapeType::Hemisphere: {
            glm::vec3 dir = random.OnUnitSphere();
            // Mirroring the lower half upwards keeps the spread even without drawing again.
            if (s.type == ParticleShapeType::Hemisphere) dir.y = std::abs(dir.y);
            return {dir * BandRadius(s, random, 3), dir};
        }
        case ParticleShapeType::Cone: {
            float theta = ArcAngle(s, random);
            float r = BandRadius(s, random, 2);
            // On a pointed cone the tilt is spread over the opening; otherwise it grows to the rim.
            float share = s.radius > 0 ? r / s.radius : std::sqrt(random.Value());
            // With an angle of 25 and radius 1, a particle born at 0.5 tilts by 12.5 degrees.
            float tilt = std::clamp(s.angle, 0.0f, 90.0f) * kDeg2Rad * share;
            glm::vec3 radial(std::cos(theta), 0, std::sin(theta));
            glm::vec3 dir = radial * std::sin(tilt) + glm::vec3(0, std::cos(tilt), 0);
            return {radial * r, dir};
        }
        case ParticleShapeType::Box: {
            glm::vec3 u(random.Value(), random.Value(), random.Value());
            return {(u - 0.5f) * s.boxSize, {0, 1, 0}};
        }
    }
    return {};
}

}  // namespace

ShapeSample SampleShape(const ParticleShape& shape, SeededRandom& random) {
    if (!shape.enabled) return {};
    ShapeSample out = Sample(shape, random);
    float mix = std::clamp(shape.randomizeDirection, 0.0f, 1.0f);
    if (mix > 0) {
        glm::vec3 d = out.direction + (random.OnUnitSphere() - out.direction) * mix;
        float len = glm::length(d);
        // Opposite directions can cancel at a mix of 0.5, leaving no length to divide by, so a
        // fresh direction is drawn.
        out.direction = len > 1e-6f ? d / len : random.OnUnitSphere();
    }
    return out;
}

}  // namespace engine
