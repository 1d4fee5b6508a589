/*
 * Ties the game to the app: it registers the templates and both scenes, and gives the launcher
 * what it needs to start and continue the game.
 */
#include "games/ballvornel/ballvornel.h"

#include "engine/core/scene.h"
#include "games/ballvornel/content/map2_art.h"
#include "games/ballvornel/content/play_templates.h"
#include "games/ballvornel/content/shape_catalogue.h"
#include "games/ballvornel/play/game_logic_separated.h"
#include "games/ballvornel/screens/continue_panel.h"
#include "launcher/services/game_registry.h"
#include "launcher/services/main_all.h"

namespace ballvornel {

void RegisterTemplates() {
    RegisterShapeTemplates();
    RegisterPlayTemplates();
    Map2Art::RegisterTemplates();
}

void RegisterWithLauncher() {
    // Nothing is kept across scenes for the back action; the step and gravity go back to the defaults.
    launcher::GameRegistry::Register({
        .index = launcher::MainAll::kPlayBallVornel,
        .scene = kSceneName,
        .continueEntry =
            [] {
                // The panel is looked up when the entry is called, not when it is registered; with
                // no current panel the call does nothing.
                if (ContinuePanel* panel = ContinuePanel::Current()) panel->VideoRW();
            },
        .physics = kPhysics,
    });
}

void RegisterScenes() {
    RegisterTemplates();
    // The scenes are handed over as builder functions; nothing is built here.
    engine::SceneList::Add(kSceneName, BuildScene);
    engine::SceneList::Add(GameLogicSeparated::kMapScene, BuildMapScene);
}

}  // namespace ballvornel
