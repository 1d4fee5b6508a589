/*
 * Picks one of two reference resolutions by the shared tall-screen test; without a scaler nothing
 * happens.
 */
#include "helper_library/layout/canvas_scaler_by_device.h"

#include "helper_library/input/device_helper.h"

namespace helper {

void CanvasScalerByDevice::OnStart() {
    if (!canvasScaler) return;
    canvasScaler->SetReferenceResolution(DeviceHelper::IsIPhoneX() ? iphoneXRes : normalRes);
}

}  // namespace helper
