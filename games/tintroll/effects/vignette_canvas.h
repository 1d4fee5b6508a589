#pragma once
// A dark vignette over the maze that fades in at a win on themes with the colour animation.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"

namespace engine::ui {
class CanvasGroup;
}

namespace tintroll {

class VignetteCanvas : public engine::Component {
public:
    float EndAlpha = 0.5f;
    engine::Ease easeType = engine::Ease::InCirc;
    float fadeTime = 1;
    engine::Ref<engine::ui::CanvasGroup> alpha;

    void StartFade(bool res);
    void OnStart() override;
};

}  // namespace tintroll
