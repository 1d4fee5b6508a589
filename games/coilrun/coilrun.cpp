/*
 * Hooks the game into the app: the scene list gets the builder under kSceneName, and the launcher
 * gets the same name with callbacks for continuing and for leaving.
 */
#include "games/coilrun/coilrun.h"

#include "engine/core/scene.h"
#include "engine/physics2d/physics2d.h"
#include "games/coilrun/framework/simple_game/continue_manager.h"
#include "games/coilrun/scene/art.h"
#include "games/coilrun/scene/coilrun_scene.h"
#include "launcher/services/game_registry.h"
#include "launcher/services/main_all.h"

namespace coilrun {

void RegisterScenes() {
    engine::SceneList::Add(kSceneName, BuildScene);
}

void RegisterWithLauncher() {
    launcher::GameRegistry::Register({
        .index = launcher::MainAll::kPlaySnake,
        .scene = kSceneName,
        .continueEntry =
            [] {
                // The manager is looked up when the entry is called, not at registration, so
                // registering needs no running scene; without a manager the call does nothing.
                if (auto* manager = GameFramework::SimpleGame::ContinueManager::Instance()) manager->Continue();
            },
        // The balls' own layer stops touching itself only in this game.
        .backCleanup = [] { engine::Physics2D::SetLayersCollide(art::kBallLayer, art::kBallLayer, true); },
    });
}

void BuildScene() {
    scene::BuildScene();
}

}  // namespace coilrun
