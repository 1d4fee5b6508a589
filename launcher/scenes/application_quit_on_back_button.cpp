/*
 * Polls the key each frame and reacts on the frame it goes down, so holding it does not repeat the
 * request.
 */
#include "launcher/scenes/application_quit_on_back_button.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/app_task.h"

namespace launcher {

void ApplicationQuitOnBackButton::OnUpdate() {
    if (!engine::Input::GetKeyDown("Escape")) return;
    engine::Log::Info("ApplicationQuitOnBackButton : Quit");
    engine::AppTask::MoveToBack();
}

}  // namespace launcher
