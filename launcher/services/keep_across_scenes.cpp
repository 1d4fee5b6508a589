/*
 * Marks its object as persistent when created, so that scene loads after that leave it in place.
 */
#include "launcher/services/keep_across_scenes.h"

#include "engine/core/object.h"

namespace launcher {

void KeepAcrossScenes::OnCreate() {
    engine::DontDestroyOnLoad(&object());
}

}  // namespace launcher
