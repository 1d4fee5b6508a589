#pragma once
// On the ball: a touch of a gem's trigger takes the gem, with a light pulse; the count, which sets
// the chime's pitch, starts again with every scene and is never stored. A slide's bounce outruns
// the physics step (several tiles in one), so each step also looks along the way the ball came for
// gems it passed through.

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace tintroll {

class Gem;

class GemCollector : public engine::Component {
public:
    int TotalGemCollectedInLevels() const { return totalGemCollectedInLevels_; }
    void SetTotalGemCollectedInLevels(int n) { totalGemCollectedInLevels_ = n; }

    // The ball's reach, round the point this high above its position.
    static constexpr float kReach = 0.3f;
    static constexpr float kReachHeight = 0.3f;

    void CollectGem(Gem& gem);
    void OnTriggerEnter(engine::Collider& other) override;
    void OnStart() override;
    void OnFixedUpdate() override;

private:
    void Touch(engine::Collider& other);

    int totalGemCollectedInLevels_ = 0;
    glm::vec3 lastPosition_{0};
};

}  // namespace tintroll
