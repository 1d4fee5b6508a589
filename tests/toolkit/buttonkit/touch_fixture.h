#pragma once
// A headless runtime (1/64 s frames) on a portrait screen with clean input, an orthographic main camera that shows
// the world rectangle (-2.25..2.25) x (-4..4) on the 450 x 800 screen (100 pixels per unit), and
// helpers that script fingers and the mouse and run frames.

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/gizmos.h"
#include "engine/render/screen.h"
#include "support/core_fixture.h"

namespace ButtonKit::test {

class TouchTest : public engine::test::CoreTest {
protected:
    static constexpr float kDt = 1.0f / 64.0f;  // sums of it are exact

    TouchTest() {
        engine::Screen::Reset();
        engine::Screen::SetWindowSize(450, 800);
        engine::Input::Reset();
        engine::Input::SetMultiTouchEnabled(true);
        engine::Gizmos::Clear();
    }
    ~TouchTest() override {
        engine::Input::Reset();
        engine::Input::SetMultiTouchEnabled(true);
        engine::Screen::Reset();
        engine::Gizmos::Clear();
    }

    // Tagged "MainCamera", at z = -10 looking along +z.
    engine::Camera* MakeOrthographicCamera(const std::string& name = "Main Camera") {
        engine::Object* o = engine::Object::Create(name);
        o->SetTag("MainCamera");
        o->transform().SetPosition({0, 0, -10});
        auto* camera = o->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(4);
        return camera;
    }
    engine::Camera* MakePerspectiveCamera(const glm::vec3& position, const std::string& name = "Main Camera") {
        engine::Object* o = engine::Object::Create(name);
        o->SetTag("MainCamera");
        o->transform().SetPosition(position);
        auto* camera = o->AddComponent<engine::Camera>();
        camera->SetFieldOfView(60);
        return camera;
    }

    void Step(int frames = 1) { rt_.RunFrames(frames, kDt); }
    void Down(glm::vec2 p, int finger = 0) { engine::Input::PushTouch(finger, engine::TouchAction::Down, p.x, p.y); }
    void Move(glm::vec2 p, int finger = 0) { engine::Input::PushTouch(finger, engine::TouchAction::Move, p.x, p.y); }
    void Up(glm::vec2 p, int finger = 0) { engine::Input::PushTouch(finger, engine::TouchAction::Up, p.x, p.y); }
};

}  // namespace ButtonKit::test
