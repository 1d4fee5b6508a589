/*
 * Turns the fixture pairs touching in a step into enter, stay and exit events per collider pair. A
 * step is BeginStep, AddTouching for the fixture pairs, then FinishStep, which sorts and merges
 * them and compares the result with the last step's list. That result becomes touching_ for the
 * next step. TakePairsOf and Forget remove a collider's pairs, with and without events, and keep
 * the list sorted.
 */
#include "engine/physics2d/contact_tracker2d.h"

#include <algorithm>

#include "engine/physics2d/collider2d.h"

namespace engine {

void ContactTracker2D::BeginStep() {
    found_.clear();
    foundPoints_.clear();
}

void ContactTracker2D::AddTouching(Collider2D* first, Collider2D* second, bool trigger,
                                   std::span<const ContactPoint2D> points) {
    // The lower serial becomes a, so a pair gets the same key in whichever order it is reported:
    // serials 7 and 3 give 3 in the upper half and 7 in the lower.
    bool swap = first->serial_ > second->serial_;
    Collider2D* a = swap ? second : first;
    Collider2D* b = swap ? first : second;
    auto begin = static_cast<std::uint32_t>(foundPoints_.size());
    for (ContactPoint2D p : points) {
        if (swap) p.normal = -p.normal;
        foundPoints_.push_back(p);
    }
    std::uint64_t key = (std::uint64_t(a->serial_) << 32) | b->serial_;
    found_.push_back({key, a, b, trigger, begin, static_cast<std::uint32_t>(points.size())});
}

void ContactTracker2D::FinishStep(std::vector<ContactEvent2D>& events) {
    // Fixture pairs of one collider pair may come in any order: only their points' order changes.
    std::sort(found_.begin(), found_.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
    // One entry per collider pair, its points gathered from every fixture pair.
    merged_.clear();
    // Cleared only here, so the offsets in the events hold until the next FinishStep.
    points_.clear();
    for (const Pair& f : found_) {
        if (merged_.empty() || merged_.back().key != f.key) {
            merged_.push_back(f);
            // The offset now counts into points_, not foundPoints_. Two fixture pairs with 2 and 1
            // points become one entry with 3.
            merged_.back().pointBegin = static_cast<std::uint32_t>(points_.size());
            merged_.back().pointCount = 0;
        }
        Pair& m = merged_.back();
        m.trigger = m.trigger || f.trigger;
        points_.insert(points_.end(), foundPoints_.begin() + f.pointBegin,
                       foundPoints_.begin() + f.pointBegin + f.pointCount);
        m.pointCount += f.pointCount;
    }

    auto event = [&](ContactPhase2D phase, const Pair& p) {
        ContactEvent2D e;
        e.phase = phase;
        e.a = p.a;
        e.b = p.b;
        e.trigger = p.trigger;
        // An ended pair's offsets belong to the last step's points, which are already overwritten.
        if (phase != ContactPhase2D::Exit) {
            e.pointBegin = p.pointBegin;
            e.pointCount = p.pointCount;
        }
        events.push_back(e);
    };
    size_t i = 0, j = 0;
    // Walks two sorted lists side by side. Last keys 1 and 3 against new keys 2 and 3 give exit 1,
    // enter 2, stay 3.
    while (i < touching_.size() || j < merged_.size()) {
        if (j == merged_.size() || (i < touching_.size() && touching_[i].key < merged_[j].key)) {
            event(ContactPhase2D::Exit, touching_[i++]);
        } else if (i == touching_.size() || merged_[j].key < touching_[i].key) {
            event(ContactPhase2D::Enter, merged_[j++]);
        } else if (touching_[i].trigger != merged_[j].trigger) {
            // The pair turned from trigger to solid or back: the old kind ends, the new one begins.
            event(ContactPhase2D::Exit, touching_[i++]);
            event(ContactPhase2D::Enter, merged_[j++]);
        } else {
            ++i;
            event(ContactPhase2D::Stay, merged_[j++]);
        }
    }
    touching_.swap(merged_);
}

void ContactTracker2D::TakePairsOf(const Collider2D& collider, std::vector<ContactEvent2D>& events) {
    // Taking the pairs out here keeps the next FinishStep from raising a second exit for them.
    std::erase_if(touching_, [&](const Pair& p) {
        if (p.a != &collider && p.b != &collider) return false;
        ContactEvent2D e;
        e.phase = ContactPhase2D::Exit;
        e.a = p.a;
        e.b = p.b;
        e.trigger = p.trigger;
        e.removed = true;
        events.push_back(e);
        return true;
    });
}

void ContactTracker2D::Forget(const Collider2D& collider) {
    std::erase_if(touching_, [&](const Pair& p) { return p.a == &collider || p.b == &collider; });
    // Pairs gathered in an unfinished step go too, or FinishStep would report a collider that is
    // gone.
    std::erase_if(found_, [&](const Pair& p) { return p.a == &collider || p.b == &collider; });
}

}  // namespace engine
