/*
 * Replaces the object's local scale once, at start, by the shared tall-screen test.
 */
#include "helper_library/layout/scale_by_device.h"

#include "engine/core/transform.h"
#include "helper_library/input/device_helper.h"

namespace helper {

void ScaleByDevice::OnStart() {
    transform().SetLocalScale(DeviceHelper::IsIPhoneX() ? iphoneXScale : normalScale);
}

}  // namespace helper
