#include "app/demo_scene.h"

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"

namespace app {
namespace {

// Orbits its object around the origin and counts full turns in a routine.
class Orbiter : public engine::Component {
public:
    void OnStart() override { StartRoutine(CountTurns()); }
    void OnUpdate() override {
        angle_ += 90.0f * engine::Time::DeltaTime();
        transform().SetLocalEulerAngles({0, 0, angle_});
    }
    std::string DisplayText() const override { return "turns " + std::to_string(turns_); }

private:
    engine::Routine CountTurns() {
        for (;;) {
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
    void OnUpdate() override {
        if (engine::Input::PointerDown())
            engine::Prefs::SetInt("DemoTaps", engine::Prefs::GetInt("DemoTaps") + 1);
    }
};

}  // namespace

void BuildDemoScene() {
    engine::Object* root = engine::Object::Create("Demo");
    root->AddComponent<TapCounter>();
    engine::Object* arm = engine::Object::Create("Arm", root);
    arm->AddComponent<Orbiter>();
    engine::Object* tip = engine::Object::Create("Tip", arm);
    tip->transform().SetLocalPosition({2, 0, 0});
}

}  // namespace app
