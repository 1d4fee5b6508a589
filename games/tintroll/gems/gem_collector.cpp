/*
 * Finds gems in two ways, trigger contacts and a sweep along each physics step's path. Both go
 * through Touch, which checks tag and component, to CollectGem, where the gem's own flag keeps one
 * found both ways from counting twice.
 */
#include "games/tintroll/gems/gem_collector.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "games/tintroll/gems/gem.h"
#include "games/tintroll/haptics/haptic_feedback_helper.h"

namespace tintroll {

void GemCollector::OnTriggerEnter(engine::Collider& other) { Touch(other); }

void GemCollector::Touch(engine::Collider& other) {
    if (!other.object().CompareTag(Gem::kTag)) return;
    if (Gem* gem = other.object().GetComponent<Gem>()) CollectGem(*gem);
}

// Without this the first sweep would start at the origin and could take gems between there and the
// ball.
void GemCollector::OnStart() { lastPosition_ = transform().Position(); }

void GemCollector::OnFixedUpdate() {
    const glm::vec3 now = transform().Position();
    const glm::vec3 way = now - lastPosition_;
    // Rounding up keeps samples at most kReach apart: a way of 1 gives 4 samples, 0.25 apart. A
    // ball at rest gives 0 and skips the loop.
    const int samples = static_cast<int>(std::ceil(glm::length(way) / kReach));
    for (int i = 1; i <= samples; ++i) {
        const glm::vec3 at = lastPosition_ + way * (static_cast<float>(i) / static_cast<float>(samples));
        for (engine::Collider* c : engine::Physics::OverlapSphere(at + glm::vec3(0, kReachHeight, 0), kReach,
                                                                 engine::Physics::kAllLayers,
                                                                 engine::QueryTriggers::Include))
            Touch(*c);
    }
    lastPosition_ = now;
}

void GemCollector::CollectGem(Gem& gem) {
    if (gem.Collected()) return;
    HapticFeedbackHelper::DoLight();
    // The count is passed before it grows, so the first gem chimes at the base pitch.
    gem.CollectGem(totalGemCollectedInLevels_);
    totalGemCollectedInLevels_ = engine::SaturatingAdd(totalGemCollectedInLevels_, 1);
}

}  // namespace tintroll
