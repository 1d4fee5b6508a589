/*
 * Checks the source every frame and destroys the whole object, source included, once playback has
 * ended or no source exists.
 */
#include "helper_library/audio/one_shot_lifetime.h"

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"

namespace helper {

void OneShotLifetime::OnUpdate() {
    const engine::AudioSource* source = object().GetComponent<engine::AudioSource>();
    if (source && (source->IsPlaying() || source->IsPaused())) return;
    engine::Destroy(&object());
}

}  // namespace helper
