#pragma once
// The chain of a level's shapes and the fall from one to the next. When the ball enters the goal hole
// of the current shape the stage waits until it has dropped 12 below the goal, places the next shape
// 12 straight below the ball, and reports the landing once the ball is within 0.5 above its origin.
// It answers the play logic's two questions of every frame: goal reached, ball lost.

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "games/ballvornel/stage/fall_rules.h"

namespace engine {
class Body;
class Material;
class Object;
}  // namespace engine

namespace ballvornel {

class PlayerControl;
class StageShape;

class Stage : public engine::Component {
public:
    using State = fall_rules::State;

    static constexpr float ENOUGH_FALLING_DISTANCE = fall_rules::ENOUGH_FALLING_DISTANCE;
    static constexpr float ENOUGH_CLOSE_DISTANCE = fall_rules::ENOUGH_CLOSE_DISTANCE;
    static constexpr float DISTANCE_SUFFICIENT_TO_JUDGE_DEATH =
        fall_rules::DISTANCE_SUFFICIENT_TO_JUDGE_DEATH;
    static constexpr float kMaxFallSpeed = fall_rules::kMaxFallSpeed;

    std::function<void(StageShape*)> onShapeChanged;
    std::function<void(int, int)> onLand;

    void Setup(std::vector<StageShape*> shapes, const std::string& material, int beginningShapeIndex,
               bool bVisibleAll, std::function<void(StageShape*)> shapeChanged,
               std::function<void(int, int)> land);
    void SetPlayer(engine::Object* ball);
    bool DetectedTouchingGoal() const { return bGoal_; }
    bool IsDead() const;
    glm::vec3 GetGoalPosition() const;
    int GetCurrentIndex() const { return currentIndex_; }
    int GetShapeNum() const { return static_cast<int>(shapes_.size()); }
    std::vector<StageShape*> GetShapes() const;
    StageShape* CurrentShape() const;
    const std::string& GetMaterial() const { return material_; }
    void SetMaterial(const std::string& pattern);
    void SetSkybox(std::shared_ptr<engine::Material> sky);
    void SetSkybox(const std::string& pattern);
    std::shared_ptr<engine::Material> GetSkybox() const;
    void ActivateCurrentShapeAndDeactivateOthers();
    void PlayGoalLight();
    State TransitionState() const { return state_; }

    void OnUpdate() override;
    void OnFixedUpdate() override;

private:
    void ChangeState(State next);
    StageShape* ShapeAt(int index) const;
    float BallHeight() const;

    std::vector<engine::Ref<StageShape>> shapes_;
    engine::Ref<engine::Object> player_;
    engine::Ref<engine::Body> playerBody_;
    engine::Ref<PlayerControl> playerControl_;
    engine::Ref<StageShape> goalShape_;
    int currentIndex_ = 0;
    bool bGoal_ = false;
    float fallFromShapeY_ = 0;
    float fallToShapeY_ = 0;
    std::string material_;
    State state_ = State::Idle;
    bool setUp_ = false;
};

}  // namespace ballvornel
