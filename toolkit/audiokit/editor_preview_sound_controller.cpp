/*
 * Ties the life of a preview object to its audio source: Create puts the controller beside the
 * source, and each late update polls whether it still plays.
 */
#include "toolkit/audiokit/editor_preview_sound_controller.h"

#include "engine/core/object.h"

namespace AudioKit {

Editor_PreviewSoundController* Editor_PreviewSoundController::Create(engine::AudioSource* watchedAudioSource) {
    if (!watchedAudioSource) return nullptr;
    auto* controller = watchedAudioSource->object().AddComponent<Editor_PreviewSoundController>();
    controller->watchedAudioSource = watchedAudioSource;
    return controller;
}

void Editor_PreviewSoundController::OnLateUpdate() {
    const engine::AudioSource* source = watchedAudioSource.get();
    // An empty reference counts as stopped too.
    if (!source || !source->IsPlaying()) engine::DestroyImmediate(&object());
}

}  // namespace AudioKit
