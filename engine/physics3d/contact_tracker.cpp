/*
 * Turns the touches of one step into enter, stay and exit events. A step runs BeginStep, then
 * Touch for what is in contact, then EndStep; the step number stamped on a pair tells fresh pairs
 * from stale ones. Pairs live in a hash map, and the touched list points into it, so a touched
 * pair must not be erased between Touch and EndStep.
 */
#include "engine/physics3d/contact_tracker.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/physics3d/body.h"
#include "engine/physics3d/collider.h"

namespace engine {
namespace {

Ref<Object> BodyObjectOf(const Collider& c) {
    Body* body = c.AttachedBody();
    return body ? Ref<Object>(&body->object()) : Ref<Object>();
}

ContactEvent EventOf(ContactEvent::Phase phase, std::uint64_t key, const ContactTracker::Pair& pair) {
    ContactEvent e;
    e.phase = phase;
    e.key = key;
    e.a = pair.a;
    e.b = pair.b;
    e.trigger = pair.trigger;
    return e;
}

}  // namespace

ContactTracker::Pair& ContactTracker::Touch(std::uint32_t idA, Collider* a, std::uint32_t idB, Collider* b,
                                            bool trigger) {
    if (idB < idA) {
        std::swap(idA, idB);
        std::swap(a, b);
    }
    // After the swap, ids 7 and 3 arrive as 3 and 7, giving (3 << 32) | 7 whichever way round
    // Bullet reported them.
    std::uint64_t key = Key(idA, idB);
    Pair& pair = pairs_[key];
    // A null `a` marks an entry that the lookup above has just created.
    if (!pair.a) {
        pair.a = a;
        pair.b = b;
        pair.idA = idA;
        pair.idB = idB;
        pair.trigger = trigger;
    }
    // BeginStep raises step_ to at least 1, so a new pair with seenStep 0 also takes this branch.
    if (pair.seenStep != step_) {
        pair.seenStep = step_;
        pair.contacts.clear();
        touched_.emplace_back(key, &pair);
    }
    return pair;
}

void ContactTracker::EndStep(std::vector<ContactEvent>& out) {
    for (auto& [key, pair] : touched_) {
        ContactEvent e =
            EventOf(pair->announced ? ContactEvent::Phase::Stay : ContactEvent::Phase::Enter, key, *pair);
        e.contacts = pair->trigger ? nullptr : &pair->contacts;
        pair->announced = true;
        out.push_back(std::move(e));
    }
    // Touch lists a pair once per step, so equal sizes mean that no pair went untouched.
    if (pairs_.size() == touched_.size()) return;
    std::vector<std::uint64_t> ended;
    for (auto& [key, pair] : pairs_)
        if (pair.seenStep != step_) ended.push_back(key);
    // Hash order is unspecified; sorting by key keeps the order of exits repeatable.
    std::sort(ended.begin(), ended.end());
    for (std::uint64_t key : ended) {
        Pair& pair = pairs_[key];
        if (pair.announced) out.push_back(EventOf(ContactEvent::Phase::Exit, key, pair));
        pairs_.erase(key);
    }
}

void ContactTracker::Remove(const std::vector<RemovedCollider>& removed, std::vector<ContactEvent>& out) {
    if (removed.empty() || pairs_.empty()) return;
    std::vector<const RemovedCollider*> byId;
    for (const RemovedCollider& r : removed) byId.push_back(&r);
    std::sort(byId.begin(), byId.end(), [](auto* x, auto* y) { return x->id < y->id; });
    auto find = [&](std::uint32_t id) -> const RemovedCollider* {
        auto it = std::lower_bound(byId.begin(), byId.end(), id,
                                   [](auto* r, std::uint32_t v) { return r->id < v; });
        return it != byId.end() && (*it)->id == id ? *it : nullptr;
    };
    std::vector<std::uint64_t> ended;
    for (auto& [key, pair] : pairs_)
        if (find(pair.idA) || find(pair.idB)) ended.push_back(key);
    std::sort(ended.begin(), ended.end());
    for (std::uint64_t key : ended) {
        Pair& pair = pairs_[key];
        if (pair.announced) {
            // A removed side takes the body object saved with it, because its collider no longer
            // names that body; the other side is asked now.
            const RemovedCollider* ra = find(pair.idA);
            const RemovedCollider* rb = find(pair.idB);
            ContactEvent e = EventOf(ContactEvent::Phase::Exit, key, pair);
            e.removed = true;
            e.bodyObjectA = ra ? ra->bodyObject : BodyObjectOf(*pair.a);
            e.bodyObjectB = rb ? rb->bodyObject : BodyObjectOf(*pair.b);
            out.push_back(std::move(e));
        }
        pairs_.erase(key);
    }
}

}  // namespace engine
