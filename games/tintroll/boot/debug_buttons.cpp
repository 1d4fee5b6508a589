/*
 * Offers two tester buttons only where debugging is on: each OnStart either switches its object
 * off, leaving the click unbound, or subscribes to it. One click loads the test menu scene, the
 * other wins the current level.
 */
#include "games/tintroll/boot/debug_buttons.h"

#include "engine/core/application.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "games/tintroll/run/world_manager.h"
#include "helper_library/ui/debug_helper.h"

namespace tintroll {

void UTestMenuButton::OnStart() {
    if (!helper::DebugHelper::isDebugBuild()) {
        object().SetActive(false);
        return;
    }
    if (engine::ui::Button* b = button.get()) b->Clicked().AddListener(*this, [this] { OnButtonClick(); });
}

void UTestMenuButton::OnButtonClick() { engine::SceneManager::LoadScene("_TestMenuScene"); }

void UDebugNextLevel::OnStart() {
    if (!engine::Application::IsDebugBuild()) {
        object().SetActive(false);
        return;
    }
    if (engine::ui::Button* b = button.get()) b->Clicked().AddListener(*this, [this] { OnButtonClick(); });
}

void UDebugNextLevel::OnButtonClick() {
    // Without a WorldManager instance the click does nothing.
    if (WorldManager* world = WorldManager::Instance()) world->WinGame();
}

}  // namespace tintroll
