/*
 * Adds up frame time until the splash is over; resetting the count keeps the next frame from
 * asking for the scene again.
 */
#include "launcher/scenes/logo.h"

#include "engine/core/scene.h"
#include "engine/time/time.h"

namespace launcher {

void Logo::OnUpdate() {
    time_ += engine::Time::DeltaTime();
    if (time_ < kSplashSeconds) return;
    time_ = 0;
    engine::SceneManager::LoadScene(kLoadingBuildIndex);
}

}  // namespace launcher
