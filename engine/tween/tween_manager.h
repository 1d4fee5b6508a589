#pragma once
// The process-wide list of running tweens behind the Tweens facade.
// While a tick runs the list never changes length: new tweens wait in a second list and dead ones stay
// in it, flagged, until the tick ends. Kill and complete work on copies, so callbacks may do anything.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/node.h"

namespace engine::tween_detail {

class Manager {
public:
    static Manager& Instance();

    void Add(std::shared_ptr<Node> node);
    void Tick(float scaledDeltaTime, float unscaledDeltaTime);

    // Each returns how many top-level tweens it reached.
    int Kill(const void* target, bool complete);
    int KillAll(bool complete);
    int Complete(const void* target);
    int CompleteAll();

    bool IsTweening(const void* target) const;
    int ActiveCount() const;

private:
    std::vector<std::shared_ptr<Node>> Snapshot(const std::function<bool(const Node&)>& select) const;
    // Moves the tweens made during the tick behind the others, dropping those already dead into
    // `released`, which goes once the lists are whole.
    void Flush(std::vector<std::shared_ptr<Node>>& released);

    std::vector<std::shared_ptr<Node>> active_;
    std::vector<std::shared_ptr<Node>> added_;  // created during a tick; they first play on the next one
    bool ticking_ = false;
};

}  // namespace engine::tween_detail
