#include "games/tintroll/tintroll.h"

#include "engine/core/scene.h"
#include "games/tintroll/boot/u_test_menu.h"
#include "games/tintroll/config/game_config.h"
#include "games/tintroll/levels/data_manager.h"
#include "games/tintroll/run/world_manager.h"
#include "games/tintroll/scene/start_scene_build.h"
#include "games/tintroll/scene/test_menu_build.h"
#include "games/tintroll/screens/u_game_screen.h"
#include "launcher/services/game_registry.h"
#include "launcher/services/main_all.h"

namespace tintroll {

void RegisterScenes() {
    engine::SceneList::Add(WorldManager::kGameScene, BuildScene);
    engine::SceneList::Add(UTestMenu::kTestMenuScene, BuildTestMenuScene);
    engine::SceneList::Add(kStartScene, BuildStartScene);
}

void RegisterWithLauncher() {
    // A paid video skips the level, only while the skip offer made on this level is open (see
    // UGameScreen); otherwise nothing happens. The profile and the sound player stay across visits; the registry and the
    // configuration are made again by the scene.
    launcher::GameRegistry::Register({
        .index = launcher::MainAll::kPlayTintrollBall,
        .scene = WorldManager::kGameScene,
        .continueEntry =
            [] { UGameScreen::RedeemSkipReward(); },
        .backRemoves = {DataManager::kObjectName, GameConfig::kObjectName},
    });
}

}  // namespace tintroll
