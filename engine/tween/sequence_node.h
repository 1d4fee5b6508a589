#pragma once
// A timeline of nested tweens and callbacks at fixed times. It owns the tweens placed in it.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/node.h"

namespace engine::tween_detail {

class SequenceNode final : public Node {
public:
    // Each returns false (and logs) when the sequence or the tween cannot take part.
    bool Append(const std::shared_ptr<Node>& tween);
    bool Join(const std::shared_ptr<Node>& tween);
    bool Insert(float atTime, const std::shared_ptr<Node>& tween);
    bool AppendInterval(float seconds);
    bool PrependInterval(float seconds);
    bool AppendCallback(std::function<void()> callback);
    bool InsertCallback(float atTime, std::function<void()> callback);

    float CycleDuration() const override { return duration_; }
    void BeginOwnerPass(bool restart, bool atEnd) override;

private:
    struct Item {
        float start;
        float span;
        std::shared_ptr<Node> tween;     // or
        std::function<void()> callback;  // at `start`
    };

    void Startup() override {}
    void SeekTo(int loop, float time, bool silent) override;
    void KillChildren() override;

    bool CanEdit() const;
    bool CanTake(const std::shared_ptr<Node>& tween) const;
    bool ValidTime(float& time) const;
    void Place(Item item);
    void BeginPass(int loop, bool atEnd, bool restart);
    // Plays the current pass from the cursor to `time`; false when a callback stopped the sequence.
    bool PlayPass(float time, bool silent);

    std::vector<Item> items_;  // by start time; equal times keep the order they were added in
    float duration_ = 0;
    float lastTweenStart_ = 0;
    bool entered_ = false;  // the cursor has played its starting point in this pass
};

}  // namespace engine::tween_detail
