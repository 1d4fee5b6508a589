/*
 * Places the camera for the screen's orientation and aspect, then moves it either by easing after
 * the ball or by flying over the stage's shapes. Setup records the offset to the ball that Reset,
 * the overview and the follow all build on, so it has to run before them. While overview_ is set,
 * OnUpdate owns the position and OnLateUpdate stands back; once it clears, the follow takes over
 * from wherever the camera is.
 */
#include "games/ballvornel/ball/camera_control.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/time/time.h"
#include "engine/tween/path.h"
#include "games/ballvornel/ball/ball_math.h"
#include "games/ballvornel/content/material_bank.h"
#include "games/ballvornel/stage/stage.h"
#include "games/ballvornel/stage/stage_shape.h"

namespace ballvornel {

void CameraControl::OnCreate() {
    camera_ = object().GetComponent<engine::Camera>();
}

void CameraControl::Setup(engine::Object* ball, engine::ScreenOrientation orientation) {
    bool portrait = orientation == engine::ScreenOrientation::Portrait ||
                    orientation == engine::ScreenOrientation::PortraitUpsideDown;
    glm::vec3 start = portrait ? INIT_POS_PORTRAIT : INIT_POS_LANDSCAPE;
    float reference = portrait ? 640.0f / 1136.0f : 1136.0f / 640.0f;
    transform().SetPosition(start);
    engine::Camera* camera = camera_.get();
    float aspect = camera ? camera->Aspect() : reference;
    // Zero or negative. In portrait the start is about 17.2 units from the origin and the
    // reference about 0.563, so an aspect of 0.5 gives about -2.2, a move back.
    float shift = BallMath::CameraForwardShift(glm::length(start), reference, aspect);
    // The camera looks at the ball from its start, so it moves along that line.
    if (ball) transform().LookAt(ball->transform().Position());
    transform().SetPosition(start + transform().Forward() * shift);
    player_ = ball;
    overview_ = false;
    if (ball) {
        // Measured after the shift, so the follow keeps the correction for the screen.
        offset_ = transform().Position() - ball->transform().Position();
        transform().LookAt(ball->transform().Position());
    }
}

void CameraControl::Reset() {
    if (engine::Object* ball = player_.get()) transform().SetPosition(ball->transform().Position() + offset_);
}

void CameraControl::SetSkybox(std::shared_ptr<engine::Material> sky) {
    if (engine::Camera* camera = camera_.get()) camera->SetClearFlags(engine::CameraClear::Sky);
    engine::RenderSettings::SetSkybox(std::move(sky));
}

void CameraControl::SetSkybox(const std::string& pattern) {
    SetSkybox(MaterialBank::Find("Material/" + pattern + "/Skybox"));
}

void CameraControl::SetSolidColor(engine::Color c) {
    if (engine::Camera* camera = camera_.get()) {
        camera->SetClearFlags(engine::CameraClear::SolidColor);
        camera->SetBackgroundColor(c);
    }
}

void CameraControl::PlayOverview(glm::vec3 end, Stage& stage) {
    std::vector<StageShape*> shapes = stage.GetShapes();
    if (shapes.empty()) return;
    overview_ = true;
    std::vector<glm::vec3> points;
    for (size_t i = 0; i < shapes.size(); ++i) {
        // The first shape gives the place the follow would take for a ball at end, even when it is
        // the only shape. The others are seen from half as far again.
        if (i == 0)
            points.push_back(end + offset_);
        else if (i + 1 == shapes.size())
            points.push_back(shapes[i]->GetGoalPosition() + 1.5f * offset_);
        else
            points.push_back(shapes[i]->GetMidPosition() + 1.5f * offset_);
    }
    // The flight runs backwards, from the last shape's goal to the follow place at end.
    std::reverse(points.begin(), points.end());
    transform().SetPosition(points.front());
    overviewPoints_ = std::move(points);
    overviewElapsed_ = 0;
    overviewDuration_ = OVERVIEW_DURATION_PER_SHAPE * static_cast<float>(shapes.size());
}

void CameraControl::ForceFinishOverview() {
    if (!overview_) return;
    // The overview starts only with at least one shape, so there is a last point to jump to.
    transform().SetPosition(overviewPoints_.back());
    overview_ = false;
}

void CameraControl::OnUpdate() {
    if (!overview_) return;
    // A 0.1 s pause, then a linear Catmull-Rom flight through the points.
    overviewElapsed_ += engine::Time::DeltaTime();
    // Five shapes take 4 s, so 2.1 s after the start t is 0.5. During the pause the value is
    // negative and clamps to the first point.
    float t = std::clamp((overviewElapsed_ - 0.1f) / std::max(overviewDuration_, 1e-3f), 0.0f, 1.0f);
    transform().SetPosition(engine::Path(overviewPoints_, engine::PathType::CatmullRom, 5).PointAt(t));
    if (t >= 1) overview_ = false;
}

void CameraControl::OnLateUpdate() {
    engine::Object* ball = player_.get();
    if (!ball || overview_) return;
    // At speed 8 a frame of 1/60 s closes about 13% of the gap; one of 0.125 s or more closes it
    // all.
    float t = std::clamp(Speed * engine::Time::SmoothDeltaTime(), 0.0f, 1.0f);
    transform().SetPosition(glm::mix(transform().Position(), ball->transform().Position() + offset_, t));
}

}  // namespace ballvornel
