/*
 * Reloads the running scene on request and polls touch and arrow keys without keeping the results.
 */
#include "games/swishbolt/util/snippets.h"

#include "engine/core/scene.h"
#include "engine/input/input.h"

namespace swishbolt {

void Snippets::CALLBACK_BUTTON_RestartGame() {
    engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneName());
}

void Snippets::InputHandling() {
    // Touch 0 exists only while at least one finger is down, hence the count first.
    if (engine::Input::TouchCount() > 0) (void)engine::Input::GetTouch(0).phase;
    for (const char* key : {"Up", "Down", "Left", "Right"}) (void)engine::Input::GetKey(key);
}

}  // namespace swishbolt
