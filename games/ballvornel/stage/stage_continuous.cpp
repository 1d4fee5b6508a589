/*
 * Chains shapes across level borders while holding just the current shape and a prepared next one.
 * Setup builds both; after that NextState picks the transitions and ChangeState carries them out,
 * promoting the next shape and building its successor when a fall to it begins. A change of
 * material type on the way starts a sky fade, which OnUpdate advances after the transition check.
 * The chain ends at a shape that IsFinalShape accepts, which becomes the goal shape.
 */
#include "games/ballvornel/stage/stage_continuous.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics3d/body.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/time/time.h"
#include "games/ballvornel/ball/player_control.h"
#include "games/ballvornel/content/material_bank.h"
#include "games/ballvornel/level/stage_builder.h"
#include "games/ballvornel/stage/stage_shape.h"

namespace ballvornel {

namespace {

// A level without stage info counts as zero shapes, so GetNextShapeIndex steps past it.
int ShapeCount(int level) {
    const std::optional<StageInfo>& info = StageBuilder::CachedStageInfo(level);
    return info ? static_cast<int>(info->shapeList.size()) : 0;
}

engine::Color Lerp(engine::Color a, engine::Color b, float t) {
    return engine::Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                         a.a + (b.a - a.a) * t);
}

}  // namespace

void StageContinuous::Setup(int level, int beginningShapeIndex, std::function<void(StageShape*)> shapeChanged,
                            std::function<void(int, int, int)> land) {
    currentShapeIndex_ = {level, beginningShapeIndex};
    onShapeChanged = std::move(shapeChanged);
    onLand = std::move(land);
    // Points into the builder's cache instead of copying, so the cached entry has to stay in place
    // while this stage uses it.
    currentStageInfo_ = &StageBuilder::CachedStageInfo(level);
    currentShape_ = CreateShape(level, beginningShapeIndex);
    if (StageShape* shape = currentShape_.get()) shape->object().SetActive(true);
    // Has to follow the assignment of currentShape_: if this shape is the final one, the call
    // copies that reference into goalShape_.
    CreateAndSetNextShape(level, beginningShapeIndex);
    materialType_ = StageBuilder::GetMaterialType(level);
    bGoal_ = false;
    fallFromShapeY_ = fallToShapeY_ = 0;
    // The fade writes to this copy only, never to the shared sky.
    std::shared_ptr<engine::Material> sky = GetSkyboxResource(materialType_);
    // When the type has no sky resource, a newly created material stands in, so the fade still has
    // something to write to.
    skyboxMaterial_ =
        sky ? std::make_shared<engine::Material>(*sky) : engine::Material::Create("Sky", "Skybox");
    SetSkybox(skyboxMaterial_);
    setUp_ = true;
    // Set ahead of ChangeState so that restarting in the middle of a fall does not fire onLand.
    state_ = State::Idle;
    ChangeState(State::Idle);
}

ShapeIndex StageContinuous::GetNextShapeIndex(int level, int index) {
    // With three shapes, index 1 leads to index 2 of the same level, since 3 >= 3; index 2 fails
    // with 3 >= 4 and leads to shape 0 of the next level.
    if (ShapeCount(level) >= index + 2) return {level, index + 1};
    return {level + 1, 0};
}

// Returns null when the level or index has no entry, when no object is generated, or when the
// object has no StageShape. Callers store the result unchecked and test it on use.
StageShape* StageContinuous::CreateShape(int level, int shapeIndex) {
    const std::optional<StageInfo>& info = StageBuilder::CachedStageInfo(level);
    if (!info || shapeIndex < 0 || shapeIndex >= static_cast<int>(info->shapeList.size())) {
        engine::Log::Error("ShapeInfo not found. level=" + std::to_string(level) +
                           ", index=" + std::to_string(shapeIndex));
        return nullptr;
    }
    const ShapeInfo& line = info->shapeList[shapeIndex];
    engine::Object* o = StageBuilder::GenerateShape(line.name, &object());
    StageShape* shape = o ? o->GetComponent<StageShape>() : nullptr;
    if (!shape) return nullptr;
    // Whether the shape is final is fixed here, at creation, and its material follows its own
    // level, not the level being played.
    shape->Setup(IsFinalShape(level, shapeIndex), StageBuilder::GetMaterialType(level),
                 static_cast<float>(line.rotation));
    return shape;
}

// Prepares what follows the given shape. It overwrites nextShape_, and on a non-final shape
// nextShapeIndex_ too, so whoever promotes the next shape must read both beforehand.
void StageContinuous::CreateAndSetNextShape(int level, int index) {
    if (IsFinalShape(level, index)) {
        nextShape_ = nullptr;
        goalShape_ = currentShape_;
        return;
    }
    nextShapeIndex_ = GetNextShapeIndex(level, index);
    nextShape_ = CreateShape(nextShapeIndex_.level, nextShapeIndex_.index);
}

void StageContinuous::SetPlayer(engine::Object* ball) {
    player_ = ball;
    playerBody_ = ball ? ball->GetComponent<engine::Body>() : nullptr;
    playerControl_ = ball ? ball->GetComponent<PlayerControl>() : nullptr;
}

float StageContinuous::BallHeight() const {
    engine::Object* ball = player_.get();
    return ball ? ball->transform().Position().y : 0.0f;
}

int StageContinuous::GetShapeNum() const {
    // Two checks: the pointer is null before Setup, and the cached entry it points to may itself
    // be empty.
    return currentStageInfo_ && *currentStageInfo_ ? static_cast<int>((*currentStageInfo_)->shapeList.size())
                                                   : 0;
}

void StageContinuous::ChangeState(State next) {
    PlayerControl* control = playerControl_.get();
    // The index was advanced when the fall began, so this names the shape landed on. After
    // crossing into a new level it reports that level, index 0 and that level's shape count.
    if (state_ == State::FallToShape && onLand)
        onLand(currentShapeIndex_.level, currentShapeIndex_.index, GetShapeNum());
    if (state_ == State::Idle && control) control->PauseHaptic();
    state_ = next;
    switch (next) {
        case State::Idle:
            if (StageShape* shape = currentShape_.get()) shape->object().SetActive(true);
            if (control) control->ResumeHaptic();
            if (onShapeChanged) onShapeChanged(currentShape_.get());
            break;
        case State::FallFromShape:
            if (StageShape* shape = currentShape_.get())
                fallFromShapeY_ = shape->GetGoalPosition().y + fall_rules::ENOUGH_FALLING_DISTANCE;
            break;
        case State::FallToShape: {
            engine::Object* ball = player_.get();
            // Leaves just the vertical speed, so the ball meets the next shape straight below.
            if (engine::Body* body = playerBody_.get()) body->SetVelocity({0, body->Velocity().y, 0});
            StageShape* nextShape = nextShape_.get();
            if (nextShape && ball)
                nextShape->transform().SetPosition(ball->transform().Position() +
                                                   glm::vec3(0, fall_rules::ENOUGH_FALLING_DISTANCE, 0));
            // The old shape must be switched off before currentShape_ is replaced below, as that
            // is the reference used to reach it.
            if (StageShape* current = currentShape_.get()) current->object().SetActive(false);
            if (nextShape) {
                nextShape->object().SetActive(true);
                // A ball at -9 puts the next shape at -21 and the landing height at -20.5.
                fallToShapeY_ = nextShape->transform().Position().y + fall_rules::ENOUGH_CLOSE_DISTANCE;
            }
            if (onShapeChanged) onShapeChanged(nullptr);
            // The order matters from here: shape and index are promoted first, the stage info and
            // material type follow from the new index, and only then may CreateAndSetNextShape
            // replace the two values just read.
            currentShape_ = nextShape;
            currentShapeIndex_ = nextShapeIndex_;
            currentStageInfo_ = &StageBuilder::CachedStageInfo(currentShapeIndex_.level);
            std::string previous = materialType_;
            materialType_ = StageBuilder::GetMaterialType(currentShapeIndex_.level);
            CreateAndSetNextShape(currentShapeIndex_.level, currentShapeIndex_.index);
            // Neighbouring levels may share a type, in which case the sky is left alone.
            if (materialType_ != previous) PlayBackground(materialType_);
            break;
        }
        case State::Goal:
            // NextState offers no way out of Goal, so the flag and the state last until Setup runs
            // again.
            bGoal_ = true;
            break;
    }
}

void StageContinuous::OnUpdate() {
    if (!setUp_) return;
    if (auto next =
            fall_rules::NextState(state_, currentShape_.get(), BallHeight(), fallFromShapeY_, fallToShapeY_))
        ChangeState(*next);
    // Runs after the transition, so a fade started in this frame first writes its starting colours
    // and causes no jump.
    UpdateBackground();
}

void StageContinuous::OnFixedUpdate() {
    if (state_ != State::FallFromShape && state_ != State::FallToShape) return;
    if (engine::Body* body = playerBody_.get()) fall_rules::ClampFallSpeed(*body);
}

// A ball between shapes is not lost however far it has dropped, and without a ball the 0 from
// BallHeight must not be judged.
bool StageContinuous::IsDead() const {
    if (state_ != State::Idle) return false;
    StageShape* shape = currentShape_.get();
    if (!shape || !player_.get()) return false;
    return fall_rules::IsLostBelow(*shape, BallHeight());
}

glm::vec3 StageContinuous::GetGoalPosition() const {
    StageShape* goal = goalShape_.get();
    return goal ? goal->GetGoalPosition() : glm::vec3(0);
}

// Repaints the two shapes held now. materialType_ stays as it was, and shapes created later take
// their level's type again.
void StageContinuous::SetMaterial(const std::string& pattern) {
    for (StageShape* shape : {currentShape_.get(), nextShape_.get()})
        if (shape) shape->SetMaterial(pattern);
}

void StageContinuous::ActivateCurrentShapeAndDeactivateOthers() {
    if (StageShape* shape = currentShape_.get()) shape->object().SetActive(true);
    if (StageShape* shape = nextShape_.get()) shape->object().SetActive(false);
}

void StageContinuous::PlayGoalLight() {
    if (StageShape* goal = goalShape_.get()) goal->PlayGoalLight();
}

std::shared_ptr<engine::Material> StageContinuous::GetSkyboxResource(const std::string& materialType) {
    return MaterialBank::Find("Material/" + materialType + "/Skybox");
}

void StageContinuous::SetSkybox(std::shared_ptr<engine::Material> sky) {
    engine::RenderSettings::SetSkybox(std::move(sky));
}

void StageContinuous::SetSkybox(const std::string& pattern) {
    SetSkybox(GetSkyboxResource(pattern));
}

std::shared_ptr<engine::Material> StageContinuous::GetSkybox() const {
    return engine::RenderSettings::Skybox();
}

void StageContinuous::PlayBackground(const std::string& materialTypeTo) {
    std::shared_ptr<engine::Material> to = GetSkyboxResource(materialTypeTo);
    if (!skyboxMaterial_ || !to) return;
    // The start colours come from the copy on display, not from the old type's resource, so a fade
    // that interrupts another continues from the colours shown at that moment.
    bgPrevTop_ = skyboxMaterial_->GetColor("_Color2");
    bgPrevBottom_ = skyboxMaterial_->GetColor("_Color1");
    bgNextTop_ = to->GetColor("_Color2");
    bgNextBottom_ = to->GetColor("_Color1");
    bgElapsedTime_ = 0;
    bgPlay_ = true;
}

void StageContinuous::UpdateBackground() {
    if (!bgPlay_ || !skyboxMaterial_) return;
    // bgElapsedTime_ is progress from 0 to 1 scaled by kFadeSpeed, not seconds. An overshoot to
    // 1.2 is clamped to 1.
    float t = std::clamp(bgElapsedTime_, 0.0f, 1.0f);
    skyboxMaterial_->SetColor("_Color2", Lerp(bgPrevTop_, bgNextTop_, t));
    skyboxMaterial_->SetColor("_Color1", Lerp(bgPrevBottom_, bgNextBottom_, t));
    // Tested after the colours are written and before progress advances, so the fade cannot stop
    // short of its exact target colours.
    if (bgElapsedTime_ >= 1) bgPlay_ = false;
    bgElapsedTime_ += engine::Time::DeltaTime() * kFadeSpeed;
}

}  // namespace ballvornel
