#pragma once
// Shared pieces for 2D physics tests: a fixture that owns a runtime with default physics settings,
// object builders, and a component that records the contact callbacks it gets.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/physics2d.h"
#include "support/core_fixture.h"

namespace engine::test {

constexpr float kStep = 0.02f;

struct ContactRecord {
    std::string phase;  // enter, stay, exit, trigger-enter, trigger-stay, trigger-exit
    std::string other;  // the other collider's object name
    unsigned long long step = 0;
    bool removed = false;
    bool otherInWorld = true;
    std::vector<ContactPoint2D> contacts;
    glm::vec2 relativeVelocity{0.0f};
};

// Writes "<label>.<phase>:<other>" (with " removed" for removal exits) into the log.
class ContactLog : public Component {
public:
    ContactLog(HookLog& log, std::string label) : log_(log), label_(std::move(label)) {}

    // Runs after a callback was recorded.
    std::function<void(const ContactRecord&, Collider2D& other)> action;
    std::vector<ContactRecord> records;

    size_t Count(std::string_view phase, std::string_view other = {}) const;
    std::vector<std::string> Phases() const;  // "phase:other" in order

    void OnCollisionEnter2D(const Collision2D& c) override { Record("enter", c); }
    void OnCollisionStay2D(const Collision2D& c) override { Record("stay", c); }
    void OnCollisionExit2D(const Collision2D& c) override { Record("exit", c); }
    void OnTriggerEnter2D(Collider2D& other) override { Record("trigger-enter", other); }
    void OnTriggerStay2D(Collider2D& other) override { Record("trigger-stay", other); }
    void OnTriggerExit2D(Collider2D& other) override { Record("trigger-exit", other); }

private:
    void Record(const std::string& phase, const Collision2D& c);
    void Record(const std::string& phase, Collider2D& other);
    void Finish(ContactRecord record, Collider2D& other);

    HookLog& log_;
    std::string label_;
};

class Physics2DTest : public CoreTest {
protected:
    Physics2DTest();
    ~Physics2DTest() override;

    // A dynamic circle body.
    Object* Ball(const std::string& name, const glm::vec2& position, float radius = 0.5f,
                 Object* parent = nullptr);
    // A collider-only box: static unless an ancestor has a body.
    Object* Box(const std::string& name, const glm::vec2& position, const glm::vec2& size,
                Object* parent = nullptr);
    ContactLog* Listen(Object* object);
    void Steps(int count);
    unsigned long long StepCount() const { return Time::State().fixedStepCount; }
};

glm::vec2 XY(const glm::vec3& v);

}  // namespace engine::test
