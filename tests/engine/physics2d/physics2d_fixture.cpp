/*
 * Builds the objects 2D physics tests use, steps the runtime, and records contact callbacks. Both
 * Record overloads fill in what their kind of callback offers and hand over to Finish, which adds
 * the common data, writes the shared log line, stores the record and then runs the test's action.
 * Physics settings are global, so the fixture resets them before and after its test.
 */
#include "physics2d_fixture.h"

#include <algorithm>

#include "engine/physics2d/collider2d.h"

namespace engine::test {

size_t ContactLog::Count(std::string_view phase, std::string_view other) const {
    return std::count_if(records.begin(), records.end(), [&](const ContactRecord& r) {
        // An empty name counts contacts with any collider.
        return r.phase == phase && (other.empty() || r.other == other);
    });
}

std::vector<std::string> ContactLog::Phases() const {
    std::vector<std::string> out;
    for (const ContactRecord& r : records) out.push_back(r.phase + ":" + r.other);
    return out;
}

void ContactLog::Record(const std::string& phase, const Collision2D& c) {
    ContactRecord record;
    record.phase = phase;
    record.removed = c.removed;
    record.contacts.assign(c.contacts.begin(), c.contacts.end());
    record.relativeVelocity = c.relativeVelocity;
    Finish(std::move(record), *c.other);
}

void ContactLog::Record(const std::string& phase, Collider2D& other) {
    ContactRecord record;
    record.phase = phase;
    Finish(std::move(record), other);
}

void ContactLog::Finish(ContactRecord record, Collider2D& other) {
    // Name, step and world membership are copied now, because the other collider may be gone by
    // the time a test reads the record.
    record.other = other.object().Name();
    record.step = Time::State().fixedStepCount;
    record.otherInWorld = other.IsInWorld();
    // Logged before the action runs, so whatever the action sets off comes later in the log.
    log_.Add(label_ + "." + record.phase + ":" + record.other + (record.removed ? " removed" : ""));
    records.push_back(record);
    if (action) {
        auto run = action;  // the action may replace itself
        run(records.back(), other);
    }
}

Physics2DTest::Physics2DTest() {
    Physics2D::ResetSettings();
}

Physics2DTest::~Physics2DTest() {
    // Keeps a gravity changed by one test from reaching the next.
    Physics2D::ResetSettings();
}

Object* Physics2DTest::Ball(const std::string& name, const glm::vec2& position, float radius,
                            Object* parent) {
    Object* o = Object::Create(name, parent);
    // A world position, even under a parent.
    o->transform().SetPosition({position, 0});
    o->AddComponent<Body2D>();
    o->AddComponent<CircleCollider2D>()->SetRadius(radius);
    return o;
}

Object* Physics2DTest::Box(const std::string& name, const glm::vec2& position, const glm::vec2& size,
                           Object* parent) {
    Object* o = Object::Create(name, parent);
    o->transform().SetPosition({position, 0});
    o->AddComponent<BoxCollider2D>()->SetSize(size);
    return o;
}

ContactLog* Physics2DTest::Listen(Object* object) {
    return object->AddComponent<ContactLog>(log_, object->Name());
}

void Physics2DTest::Steps(int count) {
    for (int i = 0; i < count; ++i) rt_.Step(kStep);
}

glm::vec2 XY(const glm::vec3& v) {
    return {v.x, v.y};
}

}  // namespace engine::test
