#pragma once
// The root component of every shape template "Shape/<name>". Its child "container" holds the meshes,
// the goal volume "Goal", the floor "GoalBottom" that closes the goal hole on the last shape, the flag
// marker "FlagPosition" and the gems; a level line's turn is applied to the container's yaw.

#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Object;
}

namespace ballvornel {

class Crystal;
class FlagPosition;
class Goal;
class GoalLight;

class StageShape : public engine::Component {
public:
    static constexpr const char* kFlagPath = "Shape/Shape_Flag";
    static constexpr const char* kGoalLightPath = "FX/GoalLight";
    static constexpr const char* kCrystalPath = "Crystal/Crystal_diamond";

    void Setup(bool bGoal, const std::string& materialType, float rotationY);
    void SetMaterial(const std::string& materialType);
    glm::vec3 GetGoalPosition() const;
    glm::vec3 GetMidPosition() const;
    bool IsGoalShape() const { return bGoal_; }
    bool DetectedTouchingGoal() const;
    void PlayGoalLight();
    Crystal* CreateCrystal();
    void Fadeout();
    void Fadein();

    engine::Object* Container() const { return container_.get(); }
    engine::Object* GoalFlag() const { return goalFlag_.get(); }

    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Object> container_;
    engine::Ref<engine::Object> goalBottom_;
    engine::Ref<engine::Object> goalFlag_;
    engine::Ref<FlagPosition> flagPosition_;
    engine::Ref<GoalLight> goalLight_;
    engine::Ref<Goal> goal_;
    bool bGoal_ = false;
};

}  // namespace ballvornel
