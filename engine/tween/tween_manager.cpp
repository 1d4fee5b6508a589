/*
 * Holds the top-level tweens, advances them on each tick, and kills, completes or counts them on
 * request. Nodes added during a tick wait in a second list, so the list being walked does not
 * grow. Callbacks can run inside ticks and bulk requests, so requests work on a snapshot of shared
 * pointers and check each node again before acting. Dead or nested nodes are passed over by every
 * query and leave the lists at the end of a tick.
 */
#include "engine/tween/tween_manager.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/tree/world.h"
#include "engine/tween/tween_system.h"

namespace engine::tween_detail {
namespace {

// A node may be added here first and placed in a sequence later. From then on its sequence drives
// it, and advancing it here as well would move it twice.
bool TopLevelAlive(const Node& node) {
    return node.IsActive() && !node.IsNested();
}

// A bad step, NaN included, becomes 0 instead of cancelling the tick, so the walk and the clean-up
// still happen.
float CleanDelta(float deltaTime, const char* which) {
    if (std::isfinite(deltaTime) && deltaTime >= 0) return deltaTime;
    Log::Warning(std::string("Tweens::Tick: the ") + which +
                 " time step must be finite and at least 0; using 0");
    return 0;
}

// Keeps only top-level live nodes; the others go to `released`, so that whatever their destruction
// triggers happens after the lists are whole again.
void Compact(std::vector<std::shared_ptr<Node>>& nodes, std::vector<std::shared_ptr<Node>>& released) {
    // `kept` never passes the read position, so order survives: live, dead, live ends with the
    // first and third nodes in slots 0 and 1.
    size_t kept = 0;
    for (auto& node : nodes) {
        if (TopLevelAlive(*node)) {
            if (&nodes[kept] != &node) nodes[kept] = std::move(node);
            ++kept;
        } else {
            released.push_back(std::move(node));
        }
    }
    // The cut-off slots were already moved from, so no node is destroyed here.
    nodes.resize(kept);
}

}  // namespace

Manager& Manager::Instance() {
    static Manager manager;
    return manager;
}

// Pushing to `active_` during the walk could reallocate it under the loop. A node added then gets
// its first advance in the next tick.
void Manager::Add(std::shared_ptr<Node> node) {
    // The live runtime ticks tweens from now on.
    if (World* rt = World::TryCurrent()) rt->System<TweenSystem>();
    (ticking_ ? added_ : active_).push_back(std::move(node));
}

void Manager::Tick(float scaledDeltaTime, float unscaledDeltaTime) {
    if (ticking_) {
        Log::Error("Tweens::Tick was called from inside a tween callback; ignored");
        return;
    }
    const float scaled = CleanDelta(scaledDeltaTime, "scaled");
    const float unscaled = CleanDelta(unscaledDeltaTime, "unscaled");
    // One walk advances the live tweens and gathers them at the front, in their order; the dead
    // ones, whenever they died, collect behind them and leave once the tick is over.
    size_t kept = 0;
    {
        // Clearing the flag in a destructor also covers a callback that throws; a flag left set
        // would make every later tick refuse to run.
        struct Ticking {
            bool& flag;
            explicit Ticking(bool& f) : flag(f) { flag = true; }
            ~Ticking() { flag = false; }
        } ticking(ticking_);
        // For A, dead B and C, A stays in slot 0, C swaps into slot 1, and B ends up behind them
        // in slot 2.
        for (size_t i = 0; i < active_.size(); ++i) {
            Node& node = *active_[i];
            if (!TopLevelAlive(node)) continue;
            node.Advance(node.Unscaled() ? unscaled : scaled);
            // Its own callbacks may have ended the node during Advance, so it is checked again
            // before being kept.
            if (!TopLevelAlive(node)) continue;
            // A swap, not a move: callbacks may look through the list while it is walked.
            if (kept != i) active_[kept].swap(active_[i]);
            ++kept;
        }
    }
    // Destroyed when the function returns, after the flag is clear and both lists are whole, so
    // destructors that call back in find a consistent manager.
    std::vector<std::shared_ptr<Node>> released;
    for (size_t i = kept; i < active_.size(); ++i) released.push_back(std::move(active_[i]));
    active_.resize(kept);
    Flush(released);
}

int Manager::Kill(const void* target, bool complete) {
    if (!target) {
        Log::Warning("Tweens::Kill needs a target; nothing was killed");
        return 0;
    }
    int reached = 0;
    for (auto& node : Snapshot([target](const Node& n) { return n.Target() == target; })) {
        // An earlier node's callback may have ended this one since the snapshot was taken.
        if (!TopLevelAlive(*node)) continue;
        ++reached;
        // Endless tweens cannot complete, so they are killed outright and still counted.
        if (!complete || !node->Complete()) node->Kill();
    }
    return reached;
}

int Manager::KillAll(bool complete) {
    int reached = 0;
    for (auto& node : Snapshot([](const Node&) { return true; })) {
        if (!TopLevelAlive(*node)) continue;
        ++reached;
        if (!complete || !node->Complete()) node->Kill();
    }
    return reached;
}

int Manager::Complete(const void* target) {
    if (!target) {
        Log::Warning("Tweens::Complete needs a target; nothing was completed");
        return 0;
    }
    int reached = 0;
    for (auto& node : Snapshot([target](const Node& n) { return n.Target() == target; })) {
        // Unlike Kill, this counts only tweens that did complete; endless ones keep running.
        if (TopLevelAlive(*node) && node->Complete()) ++reached;
    }
    return reached;
}

int Manager::CompleteAll() {
    int reached = 0;
    for (auto& node : Snapshot([](const Node&) { return true; })) {
        if (TopLevelAlive(*node) && node->Complete()) ++reached;
    }
    return reached;
}

bool Manager::IsTweening(const void* target) const {
    if (!target) return false;
    // Both lists are searched so that a tween started inside a callback is found before the tick
    // ends.
    for (const auto* list : {&active_, &added_}) {
        for (const auto& node : *list) {
            if (TopLevelAlive(*node) && node->Target() == target) return true;
        }
    }
    return false;
}

int Manager::ActiveCount() const {
    int count = 0;
    for (const auto* list : {&active_, &added_}) {
        for (const auto& node : *list) count += TopLevelAlive(*node) ? 1 : 0;
    }
    return count;
}

// Copying the pointers keeps the picked nodes alive and lets callbacks change the lists during the
// caller's loop. Nodes added after this point are not part of the request.
std::vector<std::shared_ptr<Node>> Manager::Snapshot(const std::function<bool(const Node&)>& select) const {
    std::vector<std::shared_ptr<Node>> picked;
    for (const auto* list : {&active_, &added_}) {
        for (const auto& node : *list) {
            if (TopLevelAlive(*node) && select(*node)) picked.push_back(node);
        }
    }
    return picked;
}

// New nodes may have died or been nested before the tick ended, so they are filtered first. The
// survivors join behind the older tweens in the order they were added.
void Manager::Flush(std::vector<std::shared_ptr<Node>>& released) {
    Compact(added_, released);
    active_.insert(active_.end(), std::make_move_iterator(added_.begin()),
                   std::make_move_iterator(added_.end()));
    // The moved-from entries are null, and TopLevelAlive would dereference them if they stayed.
    added_.clear();
}

}  // namespace engine::tween_detail
