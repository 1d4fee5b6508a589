/*
 * Adds the same local step on every update: at 0.1, 60 updates add up to 6.
 */
#include "helper_library/camera/translate_up.h"

#include "engine/core/transform.h"

namespace helper {

void TranslateUp::OnUpdate() {
    transform().Translate({0, moveUpPower, 0}, engine::Space::Self);
}

}  // namespace helper
