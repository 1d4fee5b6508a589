#include "games/floatara/floatara.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/time/time.h"
#include "games/floatara/play/floatara_game_controller.h"
#include "games/floatara/play/game_ui_controller.h"
#include "games/floatara/scene/floatara_scene.h"
#include "games/floatara/screens/floatara_sound_manager.h"
#include "launcher/game_registry.h"
#include "launcher/main_all.h"

namespace floatara {

void RegisterScenes() {
    engine::SceneList::Add(kSceneName, BuildScene);
}

void RegisterWithLauncher() {
    launcher::GameRegistry::Register({launcher::MainAll::kPlayFloatara, kSceneName,
                                      [] {
                                          FloataraGameController::rewarded = false;
                                          if (GameUIController* ui = GameUIController::Instance())
                                              ui->contiuneGame();
                                      },
                                      [] {
                                          // The slow motion of a death or an offer ends with the game, and so
                                          // does its music.
                                          engine::Time::SetTimeScale(1);
                                          if (FloataraSoundManager* music = FloataraSoundManager::Instance())
                                              engine::Destroy(&music->object());
                                      }});
}

}  // namespace floatara
