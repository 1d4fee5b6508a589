#pragma once
// A node that sets one value: ease, relative end and speed-based duration, over the shared timeline.

#include "engine/tween/node.h"

namespace engine::tween_detail {

class LeafNode : public Node {
public:
    // `duration` is seconds, or units per second once speed-based.
    explicit LeafNode(float duration);

    void SetEase(Ease ease) override { ease_ = ease; }
    void SetRelative(bool relative) override { relative_ = relative; }
    void SetSpeedBased(bool speedBased) override;
    float CycleDuration() const override;

protected:
    // Reads the start value; returns the distance to cover, for speed-based tweens. A throw kills the
    // tween before it sets anything.
    virtual float Capture() = 0;
    // Sets the value at eased progress `progress` (0 start, 1 end) of loop `loop`. A throw kills the tween.
    virtual void Apply(int loop, float progress) = 0;

    bool Relative() const { return relative_; }
    bool Incremental() const { return loopType_ == LoopType::Incremental; }

private:
    void Startup() final;
    void SeekTo(int loop, float time, bool silent) final;
    void PrepareForNesting() override;

    Ease ease_ = kDefaultEase;
    float duration_;
    float cycle_ = 0;
    bool relative_ = false;
    bool speedBased_ = false;
};

}  // namespace engine::tween_detail
