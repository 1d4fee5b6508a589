/*
 * Spawns squares as a chain of routines: each DropOne makes one copy, waits 0.7 s in two parts and
 * starts the next while count lasts.
 */
#include "games/floatara/obstacles/level9.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/physics2d/body2d.h"
#include "engine/resources/templates.h"
#include "engine/time/routine.h"

namespace floatara {

void Level9::OnStart() {
    count = kSquares;
    StartRoutine(DropOne());
}

engine::Routine Level9::DropOne() {
    engine::Ref<engine::Object> square;
    if (squareTemplate) {
        engine::Object* copy = engine::Instantiate(*squareTemplate);
        copy->transform().SetLocalScale(glm::vec3(0.3f));
        float r = engine::Random::Range(-5.0f, 5.0f);
        copy->transform().SetPosition(transform().Position() + glm::vec3(r, 0, 0) + glm::vec3(0, -5, 0));
        copy->SetName(object().Name());
        if (auto* body = copy->GetComponent<engine::Body2D>()) body->SetVelocity({0, -kFallSpeed});
        square = copy;
    }
    co_await engine::WaitSeconds(0.1f);
    // The square may have been destroyed during the wait, so the weak reference is checked before
    // its speed is set again and its spin is added.
    if (square)
        if (auto* body = square->GetComponent<engine::Body2D>()) {
            body->SetVelocity({0, -kFallSpeed});
            body->SetAngularVelocity(engine::Random::Range(-600.0f, 600.0f));
        }
    co_await engine::WaitSeconds(0.6f);
    // Counts down even without a template. From 15, the fifteenth run reaches 0 and ends the
    // chain.
    count -= 1;
    if (count > 0) StartRoutine(DropOne());
}

}  // namespace floatara
