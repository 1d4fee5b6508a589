/*
 * Shifts a UI rectangle on tall screens; the rectangle is required only after the test passes, so
 * other screens never look it up.
 */
#include "helper_library/layout/translate_by_device.h"

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "helper_library/input/device_helper.h"

namespace helper {

void TranslateByDevice::CheckIphoneX() {
    if (!DeviceHelper::IsIPhoneX()) return;
    engine::ui::RectTransform& rect = engine::ui::RequireRect(object());
    rect.SetAnchoredPosition(rect.AnchoredPosition() + iphoneXTranslate);
}

}  // namespace helper
