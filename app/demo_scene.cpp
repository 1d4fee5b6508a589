/*
 * Builds a small scene of a camera, a still hub and a ball that circles it. The circling comes
 * from the hierarchy: Orbiter turns the arm about the origin, and the tip, placed off-centre
 * beneath it, is carried round. Turns are counted by a timed routine beside the per-frame update,
 * while taps go into the preference store.
 */
#include "app/demo_scene.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_bank.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"

namespace app {
namespace {

// Orbits its object around the origin and counts full turns in a routine.
class Orbiter : public engine::Component {
public:
    void OnStart() override { StartRoutine(CountTurns()); }
    void OnUpdate() override {
        // Scaling by the frame time keeps the speed at 90 degrees a second: at 60 frames a second
        // that is 1.5 degrees a frame.
        angle_ += 90.0f * engine::Time::DeltaTime();
        transform().SetLocalEulerAngles({0, 0, angle_});
    }
    std::string DisplayText() const override { return "turns " + std::to_string(turns_); }

private:
    engine::Routine CountTurns() {
        for (;;) {
            // 360 degrees at 90 a second take 4 seconds. The routine does not look at angle_, so a
            // change of speed needs a matching change here.
            co_await engine::WaitSeconds(4.0f);
            ++turns_;
        }
    }
    float angle_ = 0;
    int turns_ = 0;
};

// Counts taps and keeps the count in the preference store.
class TapCounter : public engine::Component {
public:
    // The count is read back from the store and not held in a field, so it carries on from the
    // value an earlier run saved.
    void OnUpdate() override {
        if (engine::Input::PointerDown())
            engine::Prefs::SetInt("DemoTaps", engine::Prefs::GetInt("DemoTaps") + 1);
    }
};

}  // namespace

void BuildDemoScene() {
    engine::Object* cameraObject = engine::Object::Create("Camera");
    cameraObject->transform().SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    camera->SetBackgroundColor(engine::Color::FromHex(0x1f2a44));

    engine::Object* root = engine::Object::Create("Demo");
    root->AddComponent<TapCounter>();
    auto* hub = root->AddComponent<engine::SpriteRenderer>();
    hub->SetSprite(engine::Sprite::RoundedRect({1.6f, 1.6f}, 0.4f));
    hub->SetColor(engine::Color::FromHex(0xffb703));
    engine::Object* arm = engine::Object::Create("Arm", root);
    arm->AddComponent<Orbiter>();
    engine::Object* tip = engine::Object::Create("Tip", arm);
    // The offset is local to the arm: at 0 degrees the ball sits at (2, 0), after a quarter turn
    // at (0, 2).
    tip->transform().SetLocalPosition({2, 0, 0});
    auto* ball = tip->AddComponent<engine::SpriteRenderer>();
    ball->SetSprite(engine::Sprite::Circle(0.8f));
    ball->SetColor(engine::Color::FromHex(0xfb5607));
}

}  // namespace app
