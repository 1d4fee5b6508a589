#pragma once
// Which collider pairs touch, step by step, and the enter/stay/exit events that follow from it.
// Pairs are per collider, not per body or per Box2D fixture.

#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics2d/collision2d.h"

namespace engine {

class Collider2D;
class Object;

enum class ContactPhase2D { Enter, Stay, Exit };

struct ContactEvent2D {
    ContactPhase2D phase = ContactPhase2D::Enter;
    Collider2D* a = nullptr;  // a was created before b
    Collider2D* b = nullptr;
    bool trigger = false;
    bool removed = false;
    std::uint32_t pointBegin = 0;  // into ContactTracker2D::Points(); normals point from a toward b
    std::uint32_t pointCount = 0;
    // Filled by the world: the body objects that also receive the event, and b's velocity minus a's.
    Object* bodyObjectA = nullptr;
    Object* bodyObjectB = nullptr;
    glm::vec2 relativeVelocity{0.0f};
};

class ContactTracker2D {
public:
    void BeginStep();
    // normals point from first toward second; a pair may be added once per Box2D fixture pair.
    void AddTouching(Collider2D* first, Collider2D* second, bool trigger,
                     std::span<const ContactPoint2D> points);
    // Compares this step's pairs with the last step's and appends the events.
    void FinishStep(std::vector<ContactEvent2D>& events);
    // Ends every pair of a collider that left the world, as removal exits.
    void TakePairsOf(const Collider2D& collider, std::vector<ContactEvent2D>& events);
    // Drops a collider's pairs without events.
    void Forget(const Collider2D& collider);

    const std::vector<ContactPoint2D>& Points() const { return points_; }

private:
    struct Pair {
        std::uint64_t key;
        Collider2D* a;
        Collider2D* b;
        bool trigger;
        std::uint32_t pointBegin;
        std::uint32_t pointCount;
    };

    std::vector<Pair> touching_;  // last step's, sorted by key
    std::vector<Pair> found_;
    std::vector<ContactPoint2D> foundPoints_;
    std::vector<Pair> merged_;
    std::vector<ContactPoint2D> points_;
};

}  // namespace engine
