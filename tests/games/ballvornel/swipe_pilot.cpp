#include "swipe_pilot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "shape_route.h"

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/physics3d/body.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/raycast_hit.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "games/ballvornel/ball/player_control.h"
#include "games/ballvornel/content/play_templates.h"
#include "games/ballvornel/input/input_manager.h"
#include "games/ballvornel/input/tilt.h"
#include "games/ballvornel/play/game_content.h"
#include "games/ballvornel/play/game_main.h"
#include "games/ballvornel/stage/stage.h"
#include "games/ballvornel/stage/stage_shape.h"

namespace ballvornel::test {

namespace {

// The scene's swipe sensitivity: one pixel of travel adds this times the physics step to the value.
constexpr float kSensitivity = 0.1f;
// A rolling ball gets five sevenths of the pull along the slope.
constexpr float kRollingPull = 98.1f * 5 / 7;
constexpr float kMaxTilt = 24;
constexpr float kMaxPixelsPerFrame = 140;
constexpr float kMargin = 24;
// How the wanted speed follows the room around the ball, and how hard it is chased.
constexpr float kSlowest = 0.9f, kFastest = 3.4f, kRoomForFull = 0.8f;
constexpr float kLookAhead = 0.9f;
constexpr float kChase = 6.0f;
constexpr float kMaxAcceleration = 24;

std::string KindOf(const StageShape& shape) {
    const std::string& name = shape.object().Name();
    return name.rfind("Shape_", 0) == 0 ? name.substr(6) : name;
}

glm::vec2 Xz(glm::vec3 v) {
    return {v.x, v.z};
}

}  // namespace

void SwipePilot::Release() {
    if (!down_) return;
    engine::Input::PushTouch(0, engine::TouchAction::Up, finger_.x, finger_.y);
    down_ = false;
}

void SwipePilot::Drive() {
    GameMain* game = GameMain::Instance();
    GameContent* content = game ? game->Content() : nullptr;
    Stage* stage = content ? content->stage.get() : nullptr;
    PlayerControl* ball = content ? content->playerControl.get() : nullptr;
    InputManager* input = content ? content->inputManager.get() : nullptr;
    StageShape* shape = stage ? stage->CurrentShape() : nullptr;
    engine::Transform* container = shape ? shape->transform().Find("container") : nullptr;
    if (!stage || !ball || !input || !container || stage->TransitionState() != Stage::State::Idle ||
        input->IsPaused()) {
        Release();
        shape_ = nullptr;
        return;
    }
    if (shape != shape_) {
        shape_ = shape;
        route_ = &ShapeRoute::Of(KindOf(*shape), kBallRadius);
    }
    float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
    if (!down_) {
        finger_ = {w * 0.5f, h * 0.5f};
        engine::Input::PushTouch(0, engine::TouchAction::Down, finger_.x, finger_.y);
        down_ = true;
        return;
    }

    // Where the ball is and goes, in the shape's own frame.
    glm::vec3 b = ball->transform().Position();
    auto* body = ball->object().GetComponent<engine::Body>();
    glm::vec3 velocity = body ? body->Velocity() : glm::vec3(0);
    glm::vec2 at = Xz(container->InverseTransformPoint(b));
    glm::vec2 moving = Xz(container->InverseTransformDirection(velocity));
    glm::vec2 toward = route_->Ahead(at, kLookAhead) - at;
    float room = route_->Room(at);
    float fastest = kSlowest + (kFastest - kSlowest) * std::min(1.0f, room / kRoomForFull);
    float distance = glm::length(toward);
    glm::vec2 wanted =
        distance > 1e-3f ? toward / distance * std::min(fastest, 3.0f * distance) : glm::vec2(0);
    glm::vec2 push = (wanted - moving) * kChase;
    if (glm::length(push) > kMaxAcceleration) push *= kMaxAcceleration / glm::length(push);
    glm::vec2 pushWorld = Xz(container->TransformDirection({push.x, 0, push.y}));

    // The surface under the ball pulls it along its slope; lean the shape so that the pull is the push.
    engine::RaycastHit hit;
    glm::vec3 tilt = Tilt::TargetAngles(input->LastValue());
    if (engine::Physics::Raycast(b, {0, -1, 0}, &hit, kBallRadius + 0.6f)) {
        glm::vec3 now = shape->transform().EulerAngles();
        tilt = {engine::WrapAngle(now.x), 0, engine::WrapAngle(now.z)};
        glm::vec2 change = pushWorld / kRollingPull - glm::vec2(hit.normal.x, hit.normal.z);
        tilt.x += change.y * engine::kRad2Deg;
        tilt.z -= change.x * engine::kRad2Deg;
    }
    tilt.x = std::clamp(tilt.x, -kMaxTilt, kMaxTilt);
    tilt.z = std::clamp(tilt.z, -kMaxTilt, kMaxTilt);

    // Target angles are 90 times the value (x from the value's z, z from minus its x).
    glm::vec2 value(-tilt.z / 90, tilt.x / 90);
    glm::vec2 held(input->LastValue().x, input->LastValue().z);
    float perPixel = kSensitivity * engine::Time::FixedDeltaTime();
    glm::vec2 pixels = (value - held) / perPixel;
    float travel = glm::length(pixels);
    if (travel > kMaxPixelsPerFrame) pixels *= kMaxPixelsPerFrame / travel;
    // A resting finger turns nothing; a hair of travel keeps the shape easing to its target.
    if (travel < 0.05f) pixels = {nudge_ = -nudge_, 0};
    glm::vec2 next = finger_ + pixels;
    if (next.x < kMargin || next.x > w - kMargin || next.y < kMargin || next.y > h - kMargin) {
        Release();
        return;
    }
    finger_ = next;
    engine::Input::PushTouch(0, engine::TouchAction::Move, finger_.x, finger_.y);
}

}  // namespace ballvornel::test
