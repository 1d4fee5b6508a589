#pragma once
// A tween of one value through a getter and a setter.

#include <functional>

#include "engine/tween/leaf_node.h"
#include "engine/tween/value_math.h"

namespace engine::tween_detail {

template <class T>
class ValueTween final : public LeafNode {
public:
    using Math = ValueMath<T>;

    ValueTween(std::function<T()> getter, std::function<void(const T&)> setter, const T& end, float duration)
        : LeafNode(duration), setter_(std::move(setter)), getter_(std::move(getter)), endSetting_(end) {}

private:
    float Capture() override {
        start_ = getter_();
        end_ = Relative() ? Math::Offset(start_, endSetting_) : endSetting_;
        return Math::Size(Math::Difference(start_, end_));
    }

    void Apply(int loop, float progress) override {
        if (Incremental() && loop > 0) {
            const T shift = Math::Repeat(Math::Difference(start_, end_), static_cast<float>(loop));
            setter_(Math::Blend(Math::Offset(start_, shift), Math::Offset(end_, shift), progress));
            return;
        }
        setter_(Math::Blend(start_, end_, progress));
    }

    // What every tick reads first; the getter and the end as set are read once, at the start.
    std::function<void(const T&)> setter_;
    T start_{};
    T end_{};
    std::function<T()> getter_;
    T endSetting_;
};

}  // namespace engine::tween_detail
