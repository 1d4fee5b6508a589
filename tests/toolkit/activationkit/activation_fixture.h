#pragma once
// A headless runtime (1/64 s frames) and a plain controller for the activation tests: its showing
// and hiding finish only when the test says so, and it writes what happens to a log.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "support/core_fixture.h"
#include "toolkit/activationkit/activation_controller_base.h"

namespace ActivationKit::test {

class Panel : public ActivationControllerBase {
public:
    explicit Panel(std::vector<std::string>* log = nullptr) : log_(log) {}

protected:
    void OnActiveChange() override {
        if (log_) log_->push_back(object().Name() + (Active() ? " shown" : " hidden"));
    }
    void OnDeactivationEnd() override {
        if (log_) log_->push_back(object().Name() + " hiding ended");
    }

private:
    std::vector<std::string>* log_;
};

class ActivationTest : public engine::test::CoreTest {
protected:
    static constexpr float kDt = 1.0f / 64.0f;

    void Step(int frames = 1) { rt_.RunFrames(frames, kDt); }
    void Seconds(float s) { Step(static_cast<int>(s / kDt + 0.5f)); }

    // Created with the scene values the setup writes (its creation hook waits for them).
    template <class T, class Setup>
    T* Make(const std::string& name, Setup setup, engine::Object* parent = nullptr) {
        engine::Object* o = engine::Object::Create(name, parent);
        o->SetActive(false);
        T* c = o->template AddComponent<T>();
        setup(*c);
        o->SetActive(true);
        return c;
    }
    Panel* MakePanel(const std::string& name, bool active = false, engine::Object* parent = nullptr) {
        engine::Object* o = engine::Object::Create(name, parent);
        o->SetActive(false);
        Panel* panel = o->AddComponent<Panel>(&heard_);
        panel->active = active;
        o->SetActive(true);
        return panel;
    }

    std::vector<std::string> heard_;
};

}  // namespace ActivationKit::test
