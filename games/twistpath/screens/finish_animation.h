#pragma once
// Two bursts of confetti from the bottom corners, flying up and inward, spinning, for two seconds.

#include "engine/core/ref.h"
#include "engine/time/time.h"
#include "games/twistpath/pool/poolable.h"

namespace twistpath {

class Pool;

class FinishAnimationPart : public IPoolable {
public:
    static constexpr float kLife = 2;

    void Init(int dir);
    bool CanRemove() override { return tl_ < 0; }
    void OnUpdate() override;

private:
    float tl_ = 0;
    float power_ = 0;
    float angle_ = 0;
    int dir_ = 1;
};

class FinishAnimationMgr : public engine::Component {
public:
    static constexpr int kPerCorner = 100;
    static constexpr float kCorner = 800;

    void SetPool(Pool* pool);
    void Init();

private:
    engine::Ref<Pool> finishAnimationParts_;
};

// Fires the confetti each time its object (the finish menu) is shown, from the first finish of a visit
// on; being switched on as the scene is built shows nothing.
class ConfettiOnShow : public engine::Component {
public:
    void SetBurst(FinishAnimationMgr* burst);
    void OnEnable() override;

private:
    engine::Ref<FinishAnimationMgr> burst_;
    unsigned long long builtInFrame_ = engine::Time::FrameCount();
};

}  // namespace twistpath
