/*
 * Turns an item's position inside the content into a normalized vertical scroll position, using
 * rectangles looked up once in OnCreate.
 */
#include "helper_library/ui/scroll_to_selected.h"

#include <algorithm>

#include "engine/core/object.h"

namespace helper {

void ScrollToSelected::OnCreate() {
    m_ScrollRect = object().GetComponent<engine::ui::ScrollView>();
    m_UIRect = engine::ui::FindRect(object());
    if (m_ScrollRect) m_ContentUIRect = m_ScrollRect->Content();
}

void ScrollToSelected::CenterOnItem(engine::ui::RectTransform* selected, float yOffset) {
    if (!selected || !m_ScrollRect || !m_UIRect || !m_ContentUIRect) return;
    engine::Transform& content = m_ContentUIRect->transform();
    // Must precede the measurement, since a local position is relative to the parent.
    if (selected->transform().Parent() != &content) selected->transform().SetParent(&content);
    m_SelectedUIRect = selected;
    const float d = (m_UIRect->transform().LocalPosition() - selected->transform().LocalPosition()).y;
    const float contentHeight = m_ContentUIRect->Size().y;
    const float room = contentHeight - m_UIRect->Size().y;
    // Content that fits the viewport has nowhere to scroll.
    const float v = room > 0 ? std::clamp((contentHeight - d - yOffset) / room, 0.0f, 1.0f) : 0.0f;
    m_ScrollRect->SetNormalizedPosition({0, v});
}

}  // namespace helper
