/*
 * Picks one of two positions by the shared tall-screen test and writes it once, at start, through
 * the local or world setter.
 */
#include "helper_library/layout/position_by_device.h"

#include "engine/core/transform.h"
#include "helper_library/input/device_helper.h"

namespace helper {

void PositionByDevice::OnStart() {
    const glm::vec3 position = DeviceHelper::IsIPhoneX() ? iphoneXPosition : normalPosition;
    if (isLocal)
        transform().SetLocalPosition(position);
    else
        transform().SetPosition(position);
}

}  // namespace helper
