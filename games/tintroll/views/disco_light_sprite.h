#pragma once
// The disco theme's light: its sprite fades from startColor to targetColor once, as it starts.

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"

namespace engine {
class SpriteRenderer;
}

namespace tintroll {

class DiscoLightSprite : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    float fadeTime = 1;
    engine::Ease easeType = engine::Ease::InCirc;
    engine::Color startColor = engine::Color::White().WithAlpha(0);
    engine::Color targetColor = engine::Color::White();

    void OnStart() override;
};

}  // namespace tintroll
