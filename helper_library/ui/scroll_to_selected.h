#pragma once
// On a vertical scroll view: scrolls so that a chosen item sits in view, moving the item into the
// content first when it belongs elsewhere.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"

namespace helper {

class ScrollToSelected : public engine::Component {
public:
    engine::Ref<engine::ui::ScrollView> m_ScrollRect;
    engine::Ref<engine::ui::RectTransform> m_UIRect;
    engine::Ref<engine::ui::RectTransform> m_ContentUIRect;
    engine::Ref<engine::ui::RectTransform> m_SelectedUIRect;

    // yOffset in UI units. Nothing happens without an item.
    void CenterOnItem(engine::ui::RectTransform* selected, float yOffset);

    void OnCreate() override;
};

}  // namespace helper
