/*
 * Fills the level label at game launch, colours it once the theme materials are ready, and at a
 * win sets the title and shows the panel after a delay. Wire must run before OnStart, which hides
 * the panel it was given. The Refs are tested at each use, so an unwired element is skipped.
 */
#include "games/tintroll/views/play_hud.h"

#include <string>

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "games/tintroll/run/world_manager.h"
#include "games/tintroll/themes/theme_materials.h"
#include "helper_library/extensions/timed_routines.h"

namespace tintroll {

void PlayHud::Wire(const Wiring& wiring) {
    level_ = wiring.level;
    victory_ = wiring.victory;
    victoryTitle_ = wiring.victoryTitle;
}

void PlayHud::OnStart() {
    if (engine::Object* panel = victory_.get()) panel->SetActive(false);
    WorldManager* world = WorldManager::GetInstance();
    // Without a level run nothing further is connected, including the colour listener below.
    if (!world) return;
    world->FireOnGameLaunch([self = engine::Ref<PlayHud>(this)] {
        PlayHud* hud = self.get();
        engine::ui::Text* level = hud ? hud->level_.get() : nullptr;
        if (level) level->SetText("LEVEL " + std::to_string(WorldManager::Instance()->CurrentLevelNumHuman()));
    });
    world->OnLevelEndEvent.AddListener(*this, [this](bool victory) {
        if (!victory) return;
        // The title is set while the panel is still hidden, so it already reads, for level 12,
        // "LEVEL 12" above "COMPLETE" when the panel appears.
        if (engine::ui::Text* title = victoryTitle_.get())
            title->SetText("LEVEL " + std::to_string(WorldManager::Instance()->CurrentLevelNumHuman()) + "\nCOMPLETE");
        // The panel is tested again after the delay, since it may be gone by then.
        helper::Extensions::Invoke(this, kVictoryDelay, [this] {
            if (engine::Object* panel = victory_.get()) panel->SetActive(true);
        });
    });
    if (ThemeMaterials* materials = ThemeMaterials::GetInstance())
        materials->initEvent.AddListener([self = engine::Ref<PlayHud>(this)] {
            PlayHud* hud = self.get();
            engine::ui::Text* level = hud ? hud->level_.get() : nullptr;
            if (level) level->SetColor(ThemeMaterials::Instance()->uiColorLight);
        });
}

void PlayHud::Next() {
    if (WorldManager* world = WorldManager::Instance()) world->LoadNextScene();
}

}  // namespace tintroll
