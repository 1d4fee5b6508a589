/*
 * Stores just the names of switched-off layers in a static set, so a name it has not met reads as
 * active.
 */
#include "toolkit/buttonkit/input/input_layer.h"

namespace ButtonKit {

void InputLayer::Activate(const std::string& name, bool active) {
    if (active)
        ms_oInactiveInputLayerNames.erase(name);
    else
        ms_oInactiveInputLayerNames.insert(name);
}

bool InputLayer::IsActive(const std::string& name) {
    return ms_oInactiveInputLayerNames.count(name) == 0;
}

}  // namespace ButtonKit
