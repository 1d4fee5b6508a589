/*
 * Hands the caller found on the selector's own object to the manager at start, if the subclass's
 * condition holds.
 */
#include "games/coilrun/framework/ads/ads_caller_selector.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/platform/device_info.h"
#include "games/coilrun/framework/ads/ads_call_manager.h"
#include "games/coilrun/framework/ads/ads_caller.h"

namespace coilrun::AdsKit {

void AdsCallerSelector::OnStart() {
    if (!ShouldSelect()) return;
    AdsCallManager* manager = AdsCallManager::Instance();
    if (!manager) {
        engine::Log::Warning("AdsCallerSelector: no AdsCallManager in the scene");
        return;
    }
    manager->Select(object().GetComponent<AdsCaller>());
}

bool AdsCallerSelector_ByRuntimePlatform::ShouldSelect() const {
    const bool listed = std::ranges::find(runtimePlatforms, engine::DeviceInfo::Platform()) != runtimePlatforms.end();
    // Invert flips the answer: a list of "Desktop" selects there, or with invert everywhere else.
    // An empty list selects nowhere, or with invert everywhere.
    return listed != invert;
}

}  // namespace coilrun::AdsKit
