/*
 * Destroys the object it sits on when created in a playing app, so it needs an object of its own.
 */
#include "launcher/scenes/hud_fps.h"

#include "engine/core/application.h"
#include "engine/core/object.h"

namespace launcher {

void HUDFps::OnCreate() {
    if (engine::Application::IsPlaying()) engine::Destroy(&object());
}

}  // namespace launcher
