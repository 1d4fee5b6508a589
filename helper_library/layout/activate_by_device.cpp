/*
 * Switches two lists of objects to opposite states by one tall-screen test, passing over
 * references that hold no object.
 */
#include "helper_library/layout/activate_by_device.h"

#include "helper_library/input/device_helper.h"

namespace helper {
namespace {

void SetAllActive(const std::vector<engine::Ref<engine::Object>>& objects, bool active) {
    for (const auto& o : objects)
        if (o) o->SetActive(active);
}

}  // namespace

void ActivateByDevice::OnStart() {
    const bool tall = DeviceHelper::IsIPhoneX();
    SetAllActive(normal, !tall);
    SetAllActive(iphoneXGO, tall);
}

}  // namespace helper
