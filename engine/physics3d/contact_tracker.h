#pragma once
// Touching state of collider pairs across steps, turned into enter, stay and exit events. Stay begins in
// the step after enter; a pair gets at most one enter and one exit in a step.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics3d/collision.h"

namespace engine {

class Object;

struct ContactEvent {
    enum class Phase { Enter, Stay, Exit };
    Phase phase = Phase::Enter;
    std::uint64_t key = 0;
    Collider* a = nullptr;
    Collider* b = nullptr;
    bool trigger = false;
    bool removed = false;  // an exit because a or b left the world
    // On a removed exit, the objects of the bodies a and b belonged to, which hear it besides the
    // colliders' own objects; otherwise the colliders' current bodies are asked.
    Ref<Object> bodyObjectA;
    Ref<Object> bodyObjectB;
    const std::vector<ContactPoint>* contacts = nullptr;  // normals toward a; null on exit
};

// A collider that left the world, with the object of the body it belonged to.
struct RemovedCollider {
    std::uint32_t id = 0;
    Ref<Object> bodyObject;
};

class ContactTracker {
public:
    struct Pair {
        Collider* a = nullptr;  // the lower id
        Collider* b = nullptr;
        std::uint32_t idA = 0;
        std::uint32_t idB = 0;
        bool trigger = false;
        bool announced = false;
        unsigned long long seenStep = 0;
        std::vector<ContactPoint> contacts;  // this step's, normals toward a
    };

    void BeginStep() {
        ++step_;
        touched_.clear();
    }
    // Records that the pair touches in this step; the first touch of a step clears its contacts.
    Pair& Touch(std::uint32_t idA, Collider* a, std::uint32_t idB, Collider* b, bool trigger);
    // Enter or stay for the pairs touched this step in touch order, then exits in pair order.
    void EndStep(std::vector<ContactEvent>& out);
    // Ends every pair with a removed collider, with one exit each if it had entered.
    void Remove(const std::vector<RemovedCollider>& removed, std::vector<ContactEvent>& out);
    // Drops a pair without an exit (its enter could not be delivered).
    void Forget(std::uint64_t key) { pairs_.erase(key); }

    static std::uint64_t Key(std::uint32_t a, std::uint32_t b) {
        return a < b ? (std::uint64_t(a) << 32) | b : (std::uint64_t(b) << 32) | a;
    }

private:
    std::unordered_map<std::uint64_t, Pair> pairs_;
    std::vector<std::pair<std::uint64_t, Pair*>> touched_;  // map nodes stay put
    unsigned long long step_ = 0;
};

}  // namespace engine
