/*
 * Gives each 3D physics test its own Runtime, advanced by hand one fixed step at a time, with
 * gravity, jump limits and step length put back before and after the test because they are set
 * through static calls. Floor and Ball build the usual scene. A ContactLog added to an object
 * turns each callback it hears into a line of text, kept in order of arrival, which tests count,
 * look up or compare after stepping.
 */
#pragma once
// A live runtime with the default 3D settings, helpers that build small scenes, and a component that
// records every contact callback it receives.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/physics3d/body.h"
#include "engine/physics3d/box_collider.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/collision.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/sphere_collider.h"
#include "engine/runtime/runtime.h"
#include "engine/time/time.h"

namespace engine {

// Records callbacks as "collision-enter Other", "trigger-exit Other" and so on, with the step they came in.
class ContactLog : public Component {
public:
    struct Entry {
        std::string text;
        unsigned long long step;
        Collision collision;  // for collision callbacks
        // Read while the callback runs, since the collider may be back in the world or destroyed
        // by the time the test looks.
        bool otherInWorld = true;
    };
    std::vector<Entry> entries;

    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (auto& e : entries) out.push_back(e.text);
        return out;
    }
    int Count(const std::string& text) const {
        int n = 0;
        for (auto& e : entries) n += e.text == text;
        return n;
    }
    // Gives the first match in order of arrival, or null. The pointer goes into entries, so
    // stepping on or clearing the log can leave it dangling.
    const Entry* Find(const std::string& text) const {
        for (auto& e : entries)
            if (e.text == text) return &e;
        return nullptr;
    }

    void OnCollisionEnter(const Collision& c) override { Add("collision-enter", c); }
    void OnCollisionStay(const Collision& c) override { Add("collision-stay", c); }
    void OnCollisionExit(const Collision& c) override { Add("collision-exit", c); }
    void OnTriggerEnter(Collider& c) override { Add("trigger-enter", c); }
    void OnTriggerStay(Collider& c) override { Add("trigger-stay", c); }
    void OnTriggerExit(Collider& c) override { Add("trigger-exit", c); }

private:
    void Add(const char* what, const Collision& c) {
        entries.push_back({std::string(what) + " " + c.object().Name(), Time::State().fixedStepCount, c,
                           c.collider->IsInWorld()});
    }
    // A trigger callback brings only the other collider, so the entry's collision stays default
    // and must not be read.
    void Add(const char* what, Collider& c) {
        entries.push_back(
            {std::string(what) + " " + c.object().Name(), Time::State().fixedStepCount, {}, c.IsInWorld()});
    }
};

// A derived fixture that overrides SetUp calls this one first; the other way round, the reset
// would undo its own gravity or step length.
class Physics3DTest : public testing::Test {
protected:
    static constexpr float kStep = 0.02f;

    void SetUp() override { ResetSettings(); }
    void TearDown() override { ResetSettings(); }

    static void ResetSettings() {
        Physics::SetGravity({0, -9.81f, 0});
        Physics::SetJumpDistance(2.5f);
        Physics::SetJumpAngle(45);
        Time::SetFixedDeltaTime(kStep);
    }

    // One frame of exactly one fixed step.
    void Step(int frames = 1) { rt.RunFrames(frames, kStep); }

    // `top` is the centre of the upper face: with size.y 1 and top at 0 the box centre lies at y =
    // -0.5. Without a Body, a hit on it reports a null body.
    Object* Floor(const glm::vec3& size = {20, 1, 20}, const glm::vec3& top = {0, 0, 0},
                  const std::string& name = "Floor") {
        Object* o = Object::Create(name);
        o->transform().SetPosition(top - glm::vec3(0, size.y / 2, 0));
        o->AddComponent<BoxCollider>()->SetSize(size);
        return o;
    }

    Object* Ball(const glm::vec3& at, float radius = 0.5f, const std::string& name = "Ball",
                 Object* parent = nullptr) {
        Object* o = Object::Create(name, parent);
        o->transform().SetPosition(at);
        o->AddComponent<SphereCollider>()->SetRadius(radius);
        o->AddComponent<Body>();
        return o;
    }

    Runtime rt;
};

}  // namespace engine
