#include "engine/tween/tween_system.h"

#include "engine/tween/tweens.h"

namespace engine {

// Tweens are process-wide; none of a finished run may reach the next one.
TweenSystem::~TweenSystem() {
    Tweens::KillAll();
}

void TweenSystem::OnAfterUpdate(float deltaTime, float unscaledDeltaTime) {
    Tweens::Tick(deltaTime, unscaledDeltaTime);
}

}  // namespace engine
