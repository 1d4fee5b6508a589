/*
 * Turns a selector's yes into an activation under its object's name; a no makes no call, so it
 * does not switch off a scheme activated elsewhere.
 */
#include "toolkit/buttonkit/input/input_mapping_scheme_selector.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/platform/device_info.h"
#include "toolkit/buttonkit/input/input_manager.h"

namespace ButtonKit {

void InputMappingSchemeSelector_Base::OnCreate() {
    if (ShouldSelect()) InputManager::ActivateScheme(object().Name(), true);
}

bool InputMappingSchemeSelector_ByRuntimePlatform::ShouldSelect() {
    const std::string& running = engine::DeviceInfo::Platform();
    bool listed = std::find(runtimePlatforms.begin(), runtimePlatforms.end(), running) != runtimePlatforms.end();
    // The comparison flips the answer when invert is set: an empty platform list selects nowhere,
    // or everywhere when inverted.
    return listed != invert;
}

}  // namespace ButtonKit
