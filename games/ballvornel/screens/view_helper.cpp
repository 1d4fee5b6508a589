/*
 * Small stateless helpers for screen layout and for turning integer records into text without
 * floating-point rounding.
 */
#include "games/ballvornel/screens/view_helper.h"

#include <cstdio>

#include "engine/core/object.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"

namespace ballvornel::ViewHelper {

bool IsMatchedIPhoneXScreenSize() {
    return engine::Screen::Width() == 1125 && engine::Screen::Height() == 2436;
}

void MoveUIRect(engine::Object* object, float x, float y) {
    if (!object) return;
    // The offset adds to the present position, so calling twice moves the rectangle twice.
    if (auto* rect = object->GetComponent<engine::ui::RectTransform>())
        rect->SetAnchoredPosition(rect->AnchoredPosition() + glm::vec2(x, y));
}

std::string FormatRecord(int record) {
    char text[32];
    // Integer division drops the last millisecond digit instead of rounding: 12059 gives 12 and 5,
    // padded to "12.05".
    std::snprintf(text, sizeof text, "%d.%02d", record / 1000, (record % 1000) / 10);
    return text;
}

std::string FormatLeaderboardRecord(long long record) {
    char text[48];
    std::snprintf(text, sizeof text, "%lld.%02lld", record / 100, record % 100);
    return text;
}

}  // namespace ballvornel::ViewHelper
