#include "games/tintroll/gems/gem_collector.h"

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics3d/collider.h"
#include "games/tintroll/gems/gem.h"
#include "games/tintroll/haptics/haptic_feedback_helper.h"

namespace tintroll {

void GemCollector::OnTriggerEnter(engine::Collider& other) {
    if (!other.object().CompareTag(Gem::kTag)) return;
    if (Gem* gem = other.object().GetComponent<Gem>()) CollectGem(*gem);
}

void GemCollector::CollectGem(Gem& gem) {
    HapticFeedbackHelper::DoLight();
    gem.CollectGem(totalGemCollectedInLevels_);
    totalGemCollectedInLevels_ = engine::SaturatingAdd(totalGemCollectedInLevels_, 1);
}

}  // namespace tintroll
