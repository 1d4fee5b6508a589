#pragma once
// On the ball: a touch of a gem's trigger takes the gem, with a light pulse; the count, which sets
// the chime's pitch, starts again with every scene and is never stored.

#include "engine/core/component.h"

namespace tintroll {

class Gem;

class GemCollector : public engine::Component {
public:
    int TotalGemCollectedInLevels() const { return totalGemCollectedInLevels_; }
    void SetTotalGemCollectedInLevels(int n) { totalGemCollectedInLevels_ = n; }

    void CollectGem(Gem& gem);
    void OnTriggerEnter(engine::Collider& other) override;

private:
    int totalGemCollectedInLevels_ = 0;
};

}  // namespace tintroll
