#pragma once
// Score pop-ups: at most one "+N" label per 0.025 s climbs from the bottom of the screen; of several
// values reported in between only the last one is shown.

#include <cstdint>

#include "engine/core/ref.h"
#include "games/twistpath/pool/poolable.h"

namespace twistpath {

class Pool;

class ScoreIncrementOutput : public IPoolable {
public:
    static constexpr float kLife = 1;

    void Init(int64_t value);
    void UpdData(float t);
    bool CanRemove() override { return tl_ > kLife; }
    void OnUpdate() override;

private:
    float tl_ = 0;
    float ox_ = 0;
};

class ScoreIncrementDisplayMgr : public engine::Component {
public:
    static constexpr float kInterval = 0.025f;

    void SetPool(Pool* pool);
    void Init();
    // Replaces the waiting value.
    void AddIncrement(int64_t value) { toAdd_ = value; }
    int64_t Waiting() const { return toAdd_; }

    void OnUpdate() override;

private:
    engine::Ref<Pool> scoreIncrementPool_;
    int64_t toAdd_ = 0;
    float tl_ = 0;
};

}  // namespace twistpath
