#pragma once
// The fever flash: a full-screen overlay that lights up to StartAlpha and fades out over fadeTime.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"

namespace engine::ui {
class CanvasGroup;
}

namespace tintroll {

class FlashCanvas : public engine::Component {
public:
    float StartAlpha = 0.5f;
    engine::Ease easeType = engine::Ease::InCirc;
    float fadeTime = 1;
    engine::Ref<engine::ui::CanvasGroup> alpha;

    void OnFeverFire();
};

}  // namespace tintroll
