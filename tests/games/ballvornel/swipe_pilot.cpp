#include "swipe_pilot.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/physics3d/body.h"
#include "engine/render/screen.h"
#include "games/ballvornel/ball/player_control.h"
#include "games/ballvornel/input/input_manager.h"
#include "games/ballvornel/play/game_content.h"
#include "games/ballvornel/play/game_main.h"
#include "games/ballvornel/stage/stage.h"
#include "games/ballvornel/stage/stage_shape.h"

namespace ballvornel::test {

namespace {

// One pixel of travel adds sensitivity x step to the accumulated value.
constexpr float kValuePerPixel = 0.1f * 0.005f;
constexpr float kMaxPixelsPerFrame = 40;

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
    StageShape* shape = stage ? stage->CurrentShape() : nullptr;
    if (!stage || !ball || !shape || stage->TransitionState() != Stage::State::Idle) {
        Release();
        return;
    }
    if (shape != shape_) {
        shape_ = shape;
        value_ = glm::vec3(0);  // a new shape starts level
    }
    glm::vec3 b = ball->transform().Position();
    glm::vec3 g = shape->GetGoalPosition();
    auto* body = ball->object().GetComponent<engine::Body>();
    glm::vec3 v = body ? body->Velocity() : glm::vec3(0);
    glm::vec2 toGoal(g.x - b.x, g.z - b.z);
    glm::vec2 speed(v.x, v.z);
    glm::vec2 aim = toGoal * 0.05f - speed * 0.03f;
    float length = glm::length(aim);
    if (length > 0.18f) aim *= 0.18f / length;
    // Value x tilts towards +x (roll right), value z towards +z (roll away from the camera).
    glm::vec2 wanted(aim.x, aim.y);
    glm::vec2 pixels = (wanted - glm::vec2(value_.x, value_.z)) / kValuePerPixel;
    float travel = glm::length(pixels);
    if (travel > kMaxPixelsPerFrame) pixels *= kMaxPixelsPerFrame / travel;
    float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
    glm::vec2 next = finger_ + pixels;
    if (!down_ || next.x < 20 || next.x > w - 20 || next.y < 20 || next.y > h - 20) {
        Release();
        finger_ = {w * 0.5f, h * 0.5f};
        engine::Input::PushTouch(0, engine::TouchAction::Down, finger_.x, finger_.y);
        down_ = true;
        return;
    }
    if (travel < 0.5f) return;
    finger_ = next;
    value_.x += pixels.x * kValuePerPixel;
    value_.z += pixels.y * kValuePerPixel;
    engine::Input::PushTouch(0, engine::TouchAction::Move, finger_.x, finger_.y);
}

}  // namespace ballvornel::test
