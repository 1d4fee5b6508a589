/*
 * Moves the shield by setting its body's velocity, not its position. A press fixes the offset
 * between finger and shield, and each later frame adds that offset to the pointer to get the
 * target.
 */
#include "games/floatara/play/touch_controller.h"

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/physics2d/body2d.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "games/floatara/play/floatara_game_controller.h"

namespace floatara {
namespace {

glm::vec3 PointerInWorld() {
    glm::vec2 screen = engine::Input::PointerPosition();
    engine::Camera* camera = engine::Camera::Main();
    // Without a camera the result stays in screen units.
    if (!camera) return glm::vec3(screen, 0.0f);
    glm::vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    return {world.x, world.y, 0.0f};
}

}  // namespace

void TouchController::OnCreate() {
    ClaimInstance(engine::kNewestWins);
    engine::Screen::SetVSyncCount(0);
    engine::Screen::SetTargetFrameRate(kFrameRate);
    lastpos = PointerInWorld();
}

void TouchController::OnUpdate() {
    if (FloataraGameController::running) calculateTouch();
}

void TouchController::calculateTouch() {
    float dt = engine::Time::DeltaTime();
    // A frame without time gives no speed to reach the target with.
    if (dt <= 0) return;
    glm::vec3 w = PointerInWorld();
    glm::vec3 shield = transform().Position();
    if (engine::Input::PointerDown()) {
        // Makes the target equal the shield's own position at the press, so it doesn't jump to the
        // finger.
        offset = {shield.x - w.x, shield.y - w.y, 0.0f};
        lastpos = {w.x + offset.x, w.y + offset.y, 0.0f};
    }
    newpos = glm::vec3(w.x, w.y, 0.0f) + offset;
    // With a gap of 0.5 and dt of 1/60 this gives 0.5 * 0.8 * 60 = 24 units per second, which
    // closes 0.4 in the frame.
    glm::vec3 speed = (newpos - shield) * kFollow / dt;
    if (auto* body = object().GetComponent<engine::Body2D>()) body->SetVelocity({speed.x, speed.y});
    lastpos = newpos;
}

}  // namespace floatara
