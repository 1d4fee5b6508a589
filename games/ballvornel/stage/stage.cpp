/*
 * Drives a ready-made list of shapes as a state machine: OnUpdate asks fall_rules::NextState for a
 * transition, and ChangeState does the work of leaving one state and entering the next. Updates do
 * nothing until Setup has run, and SetPlayer supplies the ball whose height, velocity and haptics
 * are used. A fall goes from Idle through FallFromShape and FallToShape back to Idle, one index
 * further on. Landings and shape changes are pushed through callbacks, while goal and death are
 * polled.
 */
#include "games/ballvornel/stage/stage.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics3d/body.h"
#include "engine/render/render_settings.h"
#include "games/ballvornel/ball/player_control.h"
#include "games/ballvornel/content/material_bank.h"
#include "games/ballvornel/stage/stage_shape.h"

namespace ballvornel {

void Stage::Setup(std::vector<StageShape*> shapes, const std::string& material, int beginningShapeIndex,
                  bool bVisibleAll, std::function<void(StageShape*)> shapeChanged,
                  std::function<void(int, int)> land) {
    currentIndex_ = beginningShapeIndex;
    bGoal_ = false;
    fallFromShapeY_ = fallToShapeY_ = 0;
    material_ = material;
    onShapeChanged = std::move(shapeChanged);
    onLand = std::move(land);
    shapes_.clear();
    for (StageShape* s : shapes) shapes_.emplace_back(s);
    if (bVisibleAll) {
        for (size_t i = 0; i < shapes.size(); ++i) {
            if (i > 0) {
                // Each shape hangs 24 below the previous goal, the same gap play produces: 12 of
                // free drop, then 12 down to the next shape. The loop must run in order, since a
                // goal is read after its own shape has been moved.
                glm::vec3 goal = shapes[i - 1]->GetGoalPosition();
                shapes[i]->transform().SetPosition(goal + glm::vec3(0, 2 * ENOUGH_FALLING_DISTANCE, 0));
            }
            shapes[i]->object().SetActive(true);
        }
    }
    bool goalSeen = false;
    for (StageShape* s : shapes) {
        if (s->IsGoalShape()) {
            goalShape_ = s;
            goalSeen = true;
        } else if (goalSeen) {
            // The message says that a shape stands behind the goal shape. It is logged only, and
            // setup carries on.
            engine::Log::Error("GoalShapeより後ろにShapeが存在している");
        }
    }
    setUp_ = true;
    // Set before ChangeState so that a Setup during a fall does not report a landing for the old
    // run.
    state_ = State::Idle;
    ChangeState(State::Idle);
}

void Stage::SetPlayer(engine::Object* ball) {
    player_ = ball;
    playerBody_ = ball ? ball->GetComponent<engine::Body>() : nullptr;
    playerControl_ = ball ? ball->GetComponent<PlayerControl>() : nullptr;
}

// An index outside the list gives null, which lets the fall ask for the shape after the last one.
StageShape* Stage::ShapeAt(int index) const {
    return index >= 0 && index < GetShapeNum() ? shapes_[index].get() : nullptr;
}

StageShape* Stage::CurrentShape() const {
    return ShapeAt(currentIndex_);
}

std::vector<StageShape*> Stage::GetShapes() const {
    std::vector<StageShape*> out;
    for (const auto& s : shapes_) out.push_back(s.get());
    return out;
}

float Stage::BallHeight() const {
    engine::Object* ball = player_.get();
    return ball ? ball->transform().Position().y : 0.0f;
}

// Work for the old state comes first, while state_ still holds it, then the entry work for the new
// one. Haptics pause on leaving Idle and resume on entering it.
void Stage::ChangeState(State next) {
    PlayerControl* control = playerControl_.get();
    // The index moved on when the fall to this shape began, so landing on the second of three
    // shapes reports (1, 3).
    if (state_ == State::FallToShape && onLand) onLand(currentIndex_, GetShapeNum());
    if (state_ == State::Idle && control) control->PauseHaptic();
    state_ = next;
    switch (next) {
        case State::Idle:
            if (StageShape* shape = CurrentShape()) shape->object().SetActive(true);
            if (control) control->ResumeHaptic();
            if (onShapeChanged) onShapeChanged(CurrentShape());
            break;
        case State::FallFromShape:
            if (StageShape* shape = CurrentShape())
                fallFromShapeY_ = shape->GetGoalPosition().y + ENOUGH_FALLING_DISTANCE;
            break;
        case State::FallToShape: {
            engine::Object* ball = player_.get();
            engine::Body* body = playerBody_.get();
            // Sideways speed is removed so the ball drops straight onto the shape about to be
            // placed beneath it.
            if (body) body->SetVelocity({0, body->Velocity().y, 0});
            StageShape* current = CurrentShape();
            StageShape* nextShape = ShapeAt(currentIndex_ + 1);
            if (nextShape && ball)
                nextShape->transform().SetPosition(ball->transform().Position() +
                                                   glm::vec3(0, ENOUGH_FALLING_DISTANCE, 0));
            if (current) current->object().SetActive(false);
            if (nextShape) {
                nextShape->object().SetActive(true);
                // With the ball at -9 the next shape goes to -21, and the landing counts from
                // -20.5 down.
                fallToShapeY_ = nextShape->transform().Position().y + ENOUGH_CLOSE_DISTANCE;
            }
            // Null tells the listener that no shape is in play during the fall.
            if (onShapeChanged) onShapeChanged(nullptr);
            // From here on CurrentShape is the shape being fallen to, so this must follow the
            // lookups of the old and next shapes above.
            ++currentIndex_;
            break;
        }
        case State::Goal:
            bGoal_ = true;
            break;
    }
}

// Takes at most one transition per update, so the steps of a fall are spread over separate frames.
void Stage::OnUpdate() {
    if (!setUp_) return;
    if (auto next =
            fall_rules::NextState(state_, CurrentShape(), BallHeight(), fallFromShapeY_, fallToShapeY_))
        ChangeState(*next);
}

void Stage::OnFixedUpdate() {
    if (state_ != State::FallFromShape && state_ != State::FallToShape) return;
    if (engine::Body* body = playerBody_.get()) fall_rules::ClampFallSpeed(*body);
}

// Loss is judged only in Idle, because dropping far below a shape is normal while falling to the
// next. The player check matters too: without a ball BallHeight returns 0, which is not a real
// height.
bool Stage::IsDead() const {
    if (state_ != State::Idle) return false;
    StageShape* shape = CurrentShape();
    if (!shape || !player_.get()) return false;
    return fall_rules::IsLostBelow(*shape, BallHeight());
}

glm::vec3 Stage::GetGoalPosition() const {
    StageShape* goal = goalShape_.get();
    return goal ? goal->GetGoalPosition() : glm::vec3(0);
}

void Stage::SetMaterial(const std::string& pattern) {
    material_ = pattern;
    for (const auto& s : shapes_)
        if (StageShape* shape = s.get()) shape->SetMaterial(pattern);
}

void Stage::SetSkybox(std::shared_ptr<engine::Material> sky) {
    engine::RenderSettings::SetSkybox(std::move(sky));
}

void Stage::SetSkybox(const std::string& pattern) {
    SetSkybox(MaterialBank::Find("Material/" + pattern + "/Skybox"));
}

std::shared_ptr<engine::Material> Stage::GetSkybox() const {
    return engine::RenderSettings::Skybox();
}

void Stage::ActivateCurrentShapeAndDeactivateOthers() {
    for (int i = 0; i < GetShapeNum(); ++i)
        if (StageShape* s = ShapeAt(i)) s->object().SetActive(i == currentIndex_);
}

void Stage::PlayGoalLight() {
    if (StageShape* goal = goalShape_.get()) goal->PlayGoalLight();
}

}  // namespace ballvornel
