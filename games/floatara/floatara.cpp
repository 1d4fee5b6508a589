#include "games/floatara/floatara.h"

#include "engine/core/scene.h"
#include "engine/time/time.h"
#include "games/floatara/play/floatara_game_controller.h"
#include "games/floatara/play/game_ui_controller.h"
#include "games/floatara/scene/floatara_scene.h"
#include "launcher/services/game_registry.h"
#include "launcher/services/main_all.h"

namespace floatara {

void RegisterScenes() {
    engine::SceneList::Add(kSceneName, BuildScene);
}

void RegisterWithLauncher() {
    launcher::GameRegistry::Register({
        .index = launcher::MainAll::kPlayFloatara,
        .scene = kSceneName,
        .continueEntry =
            [] {
                FloataraGameController::rewarded = false;
                if (GameUIController* ui = GameUIController::Instance()) ui->contiuneGame();
            },
        // The slow motion of a death or of the continue offer ends with the game.
        .backCleanup = [] { engine::Time::SetTimeScale(1); },
        // The music survives the game's reloads, not the way back.
        .backRemoves = {kMusicObject},
    });
}

}  // namespace floatara
