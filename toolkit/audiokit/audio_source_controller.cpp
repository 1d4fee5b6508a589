/*
 * Ties one audio source to the manager: OnCreate finds the source and registers the controller,
 * OnDestroy removes it, and OnLateUpdate pushes mute, volume and pitch to the source. The scales
 * set by the manager are only stored, and reach the source at the next late update.
 */
#include "toolkit/audiokit/audio_source_controller.h"

#include <mutex>

#include "engine/anim/property_registry.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "toolkit/audiokit/audio_manager.h"

namespace AudioKit {
namespace {

// Registers both factors once for the type, however many controllers are created.
void RegisterAnimatedFactors() {
    static std::once_flag once;
    std::call_once(once, [] {
        engine::PropertyRegistry::Register<AudioSourceController>(
            "animatedVolumePercent", [](const AudioSourceController& c) { return c.animatedVolumePercent; },
            [](AudioSourceController& c, float v) { c.animatedVolumePercent = v; });
        engine::PropertyRegistry::Register<AudioSourceController>(
            "animatedPitchPercent", [](const AudioSourceController& c) { return c.animatedPitchPercent; },
            [](AudioSourceController& c, float v) { c.animatedPitchPercent = v; });
    });
}

}  // namespace

void AudioSourceController::OnCreate() {
    RegisterAnimatedFactors();
    audioSource_ = object().GetComponent<engine::AudioSource>();
    // Registration is tried only here, so the manager must already exist for the controller to be
    // found by name.
    if (AudioManager* manager = AudioManager::Instance())
        manager->Register(this);
    else
        engine::Log::Warning("AudioSourceController: " + object().Path() +
                             " found no audio manager to register with; it does nothing");
}

void AudioSourceController::OnDestroy() {
    if (AudioManager* manager = AudioManager::Instance()) manager->Unregister(this);
}

void AudioSourceController::OnLateUpdate() {
    const AudioManager* manager = AudioManager::Instance();
    engine::AudioSource* source = audioSource_.get();
    if (!manager || !source) return;
    // All three values are rewritten on each run, so anything set directly on the source lasts
    // only until then. With an animated factor of 0.5, a base of 0.8 and a scale of 0.5, the
    // volume is 0.2.
    source->SetMute(manager->Mute());
    source->SetVolume(animatedVolumePercent * notAnimatable.baseVolume * volumeScale_);
    source->SetPitch(animatedPitchPercent * notAnimatable.basePitch * pitchScale_);
}

}  // namespace AudioKit
