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
    launcher::GameEntry entry;
    entry.index = launcher::MainAll::kPlayBallVornel;
    entry.scene = kSceneName;
    entry.physics = kPhysics;
    entry.continueEntry = [] {
        if (ContinuePanel* panel = ContinuePanel::Current()) panel->VideoRW();
    };
    launcher::GameRegistry::Register(std::move(entry));
}

void RegisterScenes() {
    RegisterTemplates();
    engine::SceneList::Add(kSceneName, BuildScene);
    engine::SceneList::Add(GameLogicSeparated::kMapScene, BuildMapScene);
}

}  // namespace ballvornel
