#pragma once
// The stage of the endless column: every level's shapes in one chain. Only the shape the ball is on and
// the one after it are live; the next is built when the previous becomes current, across level
// boundaries, and a new level's colour pattern cross-fades the sky. The chain ends at shape 3 of
// level 999, the only shape built with a floor and flag.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "games/ballvornel/level/level_text.h"
#include "games/ballvornel/stage/fall_rules.h"

namespace engine {
class Body;
class Material;
class Object;
}  // namespace engine

namespace ballvornel {

class PlayerControl;
class StageShape;

class StageContinuous : public engine::Component {
public:
    using State = fall_rules::State;
    static constexpr int kFinalLevel = 999;
    static constexpr int kFinalIndex = 3;
    static constexpr float kFadeSpeed = 3;

    std::function<void(StageShape*)> onShapeChanged;
    std::function<void(int, int, int)> onLand;

    void Setup(int level, int beginningShapeIndex, std::function<void(StageShape*)> shapeChanged,
               std::function<void(int, int, int)> land);
    static ShapeIndex GetNextShapeIndex(int level, int index);
    static bool IsFinalShape(int level, int index) { return level == kFinalLevel && index == kFinalIndex; }
    StageShape* CreateShape(int level, int shapeIndex);
    void CreateAndSetNextShape(int level, int index);

    void SetPlayer(engine::Object* ball);
    bool IsDead() const;
    bool DetectedTouchingGoal() const { return bGoal_; }
    glm::vec3 GetGoalPosition() const;
    int GetCurrentIndex() const { return currentShapeIndex_.index; }
    int GetShapeNum() const;
    const std::string& GetMaterial() const { return materialType_; }
    void SetMaterial(const std::string& pattern);
    void ActivateCurrentShapeAndDeactivateOthers();
    void PlayGoalLight();
    static std::shared_ptr<engine::Material> GetSkyboxResource(const std::string& materialType);
    void SetSkybox(std::shared_ptr<engine::Material> sky);
    void SetSkybox(const std::string& pattern);
    std::shared_ptr<engine::Material> GetSkybox() const;

    State TransitionState() const { return state_; }
    ShapeIndex CurrentShapeIndex() const { return currentShapeIndex_; }
    StageShape* CurrentShape() const { return currentShape_.get(); }
    StageShape* NextShape() const { return nextShape_.get(); }
    bool IsFading() const { return bgPlay_; }

    void OnUpdate() override;
    void OnFixedUpdate() override;

private:
    void ChangeState(State next);
    void PlayBackground(const std::string& materialTypeTo);
    void UpdateBackground();
    float BallHeight() const;

    engine::Ref<StageShape> currentShape_, nextShape_, goalShape_;
    engine::Ref<engine::Object> player_;
    engine::Ref<engine::Body> playerBody_;
    engine::Ref<PlayerControl> playerControl_;
    const std::optional<StageInfo>* currentStageInfo_ = nullptr;
    ShapeIndex currentShapeIndex_, nextShapeIndex_;
    bool bGoal_ = false;
    float fallFromShapeY_ = 0, fallToShapeY_ = 0;
    std::string materialType_;
    std::shared_ptr<engine::Material> skyboxMaterial_;
    engine::Color bgPrevTop_, bgPrevBottom_, bgNextTop_, bgNextBottom_;
    float bgElapsedTime_ = 0;
    bool bgPlay_ = false;
    State state_ = State::Idle;
    bool setUp_ = false;
};

}  // namespace ballvornel
