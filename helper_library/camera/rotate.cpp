/*
 * Scales the turn by unscaled frame time: at -100, a 0.02 s frame turns the object by -2 degrees.
 */
#include "helper_library/camera/rotate.h"

#include "engine/core/transform.h"
#include "engine/time/time.h"

namespace helper {

void Rotate::OnUpdate() {
    transform().Rotate({0, 0, loaderRotationSpeed * engine::Time::UnscaledDeltaTime()}, engine::Space::Self);
}

}  // namespace helper
