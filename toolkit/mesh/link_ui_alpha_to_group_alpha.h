#pragma once
// Ties a UI group's alpha to a UI graphic's alpha after every frame: the group's alpha is
// 1 - (1 - graphic alpha) x scale, so with scale 1 the group follows the graphic and with 0.5 it
// falls half as far.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace mz {

class LinkUiAlphaToGroupAlpha : public engine::Component {
public:
    engine::Ref<engine::ui::Graphic> rendererFrom;
    engine::Ref<engine::ui::CanvasGroup> groupTo;
    float scale = 1;

    // Does nothing while either end is missing.
    void UpdateLink();
    void OnLateUpdate() override { UpdateLink(); }
};

}  // namespace mz
