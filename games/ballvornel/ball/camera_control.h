#pragma once
// The follow camera: placed for the screen so that the width visible at the origin matches the
// reference screen, it keeps its offset to the ball and eases after it once per frame.

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/screen.h"

namespace engine {
class Camera;
class Material;
class Object;
}  // namespace engine

namespace ballvornel {

class Stage;

class CameraControl : public engine::Component {
public:
    glm::vec3 INIT_POS_PORTRAIT{0, 11.2f, -13};
    glm::vec3 INIT_POS_LANDSCAPE{0, 6.5f, -7.4f};
    float OVERVIEW_DURATION_PER_SHAPE = 0.8f;
    float Speed = 8;

    void Setup(engine::Object* ball, engine::ScreenOrientation orientation);
    void Reset();
    void SetSkybox(std::shared_ptr<engine::Material> sky);
    void SetSkybox(const std::string& pattern);
    void SetPattern(const std::string& pattern) { SetSkybox(pattern); }
    void SetSolidColor(engine::Color c);
    void SetEnvironment(int) {}
    void PlayOverview(glm::vec3 end, Stage& stage);
    bool IsOverviewFinished() const { return !overview_; }
    void ForceFinishOverview();
    glm::vec3 Offset() const { return offset_; }

    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    engine::Ref<engine::Object> player_;
    engine::Ref<engine::Camera> camera_;
    glm::vec3 offset_{0};
    bool overview_ = false;
    // The overview flight: points in flight order and the time spent on it.
    std::vector<glm::vec3> overviewPoints_;
    float overviewElapsed_ = 0;
    float overviewDuration_ = 0;
};

}  // namespace ballvornel
