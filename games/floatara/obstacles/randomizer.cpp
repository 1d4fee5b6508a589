/*
 * Adds a random spin and a random shift to the obstacle on enabling.
 */
#include "games/floatara/obstacles/randomizer.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/physics2d/body2d.h"

namespace floatara {

void Randomizer::OnEnable() {
    if (auto* body = object().GetComponent<engine::Body2D>())
        body->SetAngularVelocity(body->AngularVelocity() + engine::Random::Range(-100.0f, 100.0f));
    float a = engine::Random::Range(-1.0f, 1.0f);
    float b = engine::Random::Range(-2.0f, 2.0f);
    // World space keeps the shift level on a rotated obstacle; a = 0.5 and b = -2 move it 0.5 left
    // and 2 down.
    transform().Translate(a * glm::vec3(-1, 0, 0) + b * glm::vec3(0, 1, 0), engine::Space::World);
}

}  // namespace floatara
