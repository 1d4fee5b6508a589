#include "games/tintroll/tintroll.h"

#include "engine/core/scene.h"
#include "games/tintroll/config/game_config.h"
#include "games/tintroll/levels/data_manager.h"
#include "games/tintroll/run/world_manager.h"
#include "launcher/services/game_registry.h"
#include "launcher/services/main_all.h"

namespace tintroll {

void RegisterScenes() {
    engine::SceneList::Add(WorldManager::kGameScene, BuildScene);
}

void RegisterWithLauncher() {
    // A paid video skips the level, on the level run that registered; none registered, nothing
    // happens. The profile and the sound player stay across visits; the registry and the
    // configuration are made again by the scene.
    launcher::GameRegistry::Register({
        .index = launcher::MainAll::kPlayTintrollBall,
        .scene = WorldManager::kGameScene,
        .continueEntry =
            [] {
                if (WorldManager* world = WorldManager::Instance()) world->WinGame();
            },
        .backRemoves = {DataManager::kObjectName, GameConfig::kObjectName},
    });
}

}  // namespace tintroll
