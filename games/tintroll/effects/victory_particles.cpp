/*
 * Answers the level-end event: a win plays its sound and pulse, then shows the effects the current
 * theme asks for. The colour fade is split in two: a tween moves _actualColor, and OnUpdate copies
 * it to the block material while _isAnimatingColor is set. The tween's completion writes the last
 * colour and ends the copying.
 */
#include "games/tintroll/effects/victory_particles.h"

#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/resources/templates.h"
#include "engine/tween/tweens.h"
#include "games/tintroll/haptics/haptic_feedback_helper.h"
#include "games/tintroll/levels/data_manager.h"
#include "games/tintroll/run/world_manager.h"
#include "games/tintroll/themes/level_color_scheme.h"
#include "games/tintroll/themes/theme_data.h"
#include "games/tintroll/themes/theme_materials.h"
#include "games/tintroll/views/audio_player_helper.h"

namespace tintroll {

void VictoryParticles::OnStart() {
    if (WorldManager* world = WorldManager::GetInstance())
        world->OnLevelEndEvent.AddListener(*this, [this](bool victory) { OnLevelEnd(victory); });
    worldColorManager_ = ThemeMaterials::GetInstance();
}

void VictoryParticles::OnLevelEnd(bool victory) {
    if (!victory) return;
    AudioPlayerHelper::Play(victorySound);
    HapticFeedbackHelper::DoHeavy();
    _dataManager = DataManager::Instance();
    const DataManager* data = _dataManager.get();
    const std::shared_ptr<const ThemeData> theme = data ? _dataManager->CurrentTheme() : nullptr;
    // The sound and pulse have already gone off, so a missing theme costs only the visual effects.
    if (!theme) return;
    if (theme->UseDefaultVictoryParticles)
        for (const auto& p : defaultVictoryParticles)
            if (engine::Object* o = p.get()) o->SetActive(true);
    // Null entries are skipped, and each copy is switched on explicitly, so it does not depend on
    // the template's own active state.
    for (const engine::Template* effect : theme->victoryEffectTemplates)
        if (effect)
            if (engine::Object* copy = engine::Instantiate(*effect)) copy->SetActive(true);
    if (theme->VictoryColorAnimation) FadeShader();
}

void VictoryParticles::FadeShader() {
    ThemeMaterials* materials = worldColorManager_.get();
    if (!materials || !materials->BlockTileMaterialLight) return;
    _isAnimatingColor = true;
    // Starting from the material's present colour keeps the blocks from jumping on the first
    // frame.
    _actualColor = materials->BlockTileMaterialLight->GetColor();
    // Replaces whatever was set in endColor, since the target depends on the level's scheme.
    endColor = materials->ColorScheme()->backgroundColor;
    // The setter captures the bare this and relies on the link to this component, while the
    // completion checks a Ref before touching anything.
    engine::Tweens::Value(_actualColor, endColor, fadeTime, [this](const engine::Color& c) { _actualColor = c; })
        .SetEase(easeType)
        .SetLink(*this)
        .OnComplete([self = engine::Ref<VictoryParticles>(this)] {
            if (VictoryParticles* v = self.get()) {
                // Written before the flag drops: OnUpdate stops copying after that, and the last
                // tween value might never reach the material.
                v->UpdateColor();
                v->_isAnimatingColor = false;
            }
        });
}

void VictoryParticles::OnUpdate() {
    if (_isAnimatingColor) UpdateColor();
}

void VictoryParticles::UpdateColor() {
    const ThemeMaterials* materials = worldColorManager_.get();
    if (materials && materials->BlockTileMaterialLight) materials->BlockTileMaterialLight->SetColor(_actualColor);
}

}  // namespace tintroll
