#pragma once
// What a win sets off: the victory sound and a heavy pulse, the scene's default victory particles
// (when the theme uses them), a copy of each of the theme's own victory effects, and on themes with
// the colour animation the block tiles fading to the level's background colour. Every block
// overlay and the south border share the level's block material, so they fade together.

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"

namespace engine {
class AudioClip;
}

namespace tintroll {

class DataManager;
class ThemeMaterials;

class VictoryParticles : public engine::Component {
public:
    std::shared_ptr<engine::AudioClip> victorySound;
    engine::Color endColor;
    engine::Ease easeType = engine::Ease::InCirc;
    float fadeTime = 1;
    std::vector<engine::Ref<engine::Object>> defaultVictoryParticles;

    bool IsAnimatingColor() const { return _isAnimatingColor; }

    void OnLevelEnd(bool victory);
    void FadeShader();
    void UpdateColor();

    void OnStart() override;
    void OnUpdate() override;

private:
    engine::Color _actualColor;
    bool _isAnimatingColor = false;
    engine::Ref<ThemeMaterials> worldColorManager_;
    engine::Ref<DataManager> _dataManager;
};

}  // namespace tintroll
