/*
 * Drives one mixer channel from a component's settings and calls. The channel is made by the first
 * playback that needs it; until then setters only fill settings_, and queries answer from the
 * source's own fields. Afterwards PushSettings passes changes on, and playback state is read from
 * the mixer instead of being mirrored here. startTime_ holds the position while the main clip is
 * at rest, the mixer while it plays. Stop keeps the channel, whereas Release gives it up.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/tree/world.h"

namespace engine {
namespace {

// Clamps into [low, high]; NaN keeps the current value. Either is logged.
bool Accept(const AudioSource& source, const char* what, float value, float low, float high, float& out) {
    // Tested first because NaN fails both range comparisons below and would pass through
    // std::clamp.
    if (std::isnan(value)) {
        Log::Warning(source.object().Path() + ": audio " + what + " NaN ignored");
        return false;
    }
    if (value < low || value > high)
        Log::Warning(source.object().Path() + ": audio " + what + " " + std::to_string(value) +
                     " clamped to [" + std::to_string(low) + ", " + std::to_string(high) + "]");
    out = std::clamp(value, low, high);
    return true;
}

}  // namespace

AudioSource::~AudioSource() {
    Release();
}

// Creates the channel on demand and configures it at once, so a volume or loop set earlier applies
// to the first sound. Gives nullptr when no world is current, so callers have to check.
VoiceMixer* AudioSource::Mixer() {
    if (!mixer_) {
        if (!World::TryCurrent()) {
            Log::Error("AudioSource used with no runtime live");
            return nullptr;
        }
        mixer_ = AudioSystem::Current().Mixer();
        channel_ = mixer_->AddChannel();
        mixer_->Configure(channel_, settings_);
    }
    return mixer_.get();
}

// Called from both OnDestroy and the destructor; the reset pointer turns the second call into a
// no-op.
void AudioSource::Release() {
    if (!mixer_) return;
    mixer_->RemoveChannel(channel_);
    mixer_.reset();
    channel_ = 0;
}

void AudioSource::PushSettings() {
    settings_.group = group_;
    if (mixer_) mixer_->Configure(channel_, settings_);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    if (mixer_) mixer_->Stop(channel_, false);
    clip_ = std::move(clip);
    // The stored time was clamped to the old clip's length, so it cannot carry over.
    startTime_ = 0;
}

void AudioSource::SetVolume(float volume) {
    if (Accept(*this, "volume", volume, 0.0f, 1.0f, settings_.volume)) PushSettings();
}

void AudioSource::SetPitch(float pitch) {
    if (Accept(*this, "pitch", pitch, 0.0f, 3.0f, settings_.pitch)) PushSettings();
}

void AudioSource::SetPanStereo(float pan) {
    if (Accept(*this, "pan", pan, -1.0f, 1.0f, settings_.pan)) PushSettings();
}

void AudioSource::SetLoop(bool loop) {
    settings_.loop = loop;
    PushSettings();
}

void AudioSource::SetMute(bool mute) {
    settings_.mute = mute;
    PushSettings();
}

void AudioSource::SetOutputGroup(std::shared_ptr<AudioMixerGroup> group) {
    group_ = std::move(group);
    PushSettings();
}

bool AudioSource::CanPlay(const char* what) const {
    if (!IsActiveAndEnabled()) {
        Log::Warning(object().Path() + ": " + what + " on a disabled audio source ignored");
        return false;
    }
    return true;
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    if (!clip_) {
        Log::Warning(object().Path() + ": Play on an audio source without a clip ignored");
        return;
    }
    VoiceMixer* mixer = Mixer();
    if (!mixer) return;
    const VoiceMixer::State state = mixer->StateOf(channel_);
    // Both flags together mean a main clip held midway: it is resumed, not started again.
    if (state.paused && state.playing) {
        mixer->SetPaused(channel_, false);
        return;
    }
    // A stored start is used once: after SetTime(2) at rest, Play begins at 2 s, and a second Play
    // while that sounds restarts at 0.
    const double start = state.playing ? 0.0 : startTime_;
    startTime_ = 0;
    mixer->Play(channel_, clip_, start);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!CanPlay("PlayOneShot")) return;
    if (!clip) {
        Log::Warning(object().Path() + ": PlayOneShot without a clip ignored");
        return;
    }
    float scale = 1.0f;
    if (!Accept(*this, "one-shot volume", volumeScale, 0.0f, 1.0f, scale)) return;
    if (VoiceMixer* mixer = Mixer()) mixer->PlayOneShot(channel_, std::move(clip), scale);
}

void AudioSource::Stop() {
    startTime_ = 0;
    if (mixer_) mixer_->Stop(channel_);
}

void AudioSource::Pause() {
    // IsPlaying is false without a mixer, so mixer_ is set whenever it is used here.
    if (IsPlaying()) mixer_->SetPaused(channel_, true);
}

void AudioSource::UnPause() {
    if (mixer_) mixer_->SetPaused(channel_, false);
}

bool AudioSource::IsPlaying() const {
    if (!mixer_) return false;
    const VoiceMixer::State s = mixer_->StateOf(channel_);
    return !s.paused && (s.playing || s.oneShots > 0);
}

bool AudioSource::IsPaused() const {
    return mixer_ && mixer_->StateOf(channel_).paused;
}

float AudioSource::Time() const {
    if (!mixer_) return startTime_;
    const VoiceMixer::State s = mixer_->StateOf(channel_);
    return s.playing ? static_cast<float>(s.seconds) : startTime_;
}

void AudioSource::SetTime(float seconds) {
    if (!clip_) {
        Log::Warning(object().Path() + ": SetTime on an audio source without a clip ignored");
        return;
    }
    float time = 0;
    // The limit is one frame before the end: 1 - 1/48000 s for 48000 frames at 48000 Hz. For an
    // empty clip the max keeps it at 0, as std::clamp needs an upper bound no lower than the lower
    // one.
    const float last = std::max(clip_->Length() - 1.0f / static_cast<float>(clip_->Frequency()), 0.0f);
    if (!Accept(*this, "time", seconds, 0.0f, last, time)) return;
    if (mixer_ && mixer_->StateOf(channel_).playing)
        mixer_->Seek(channel_, time);
    else
        startTime_ = time;
}

void AudioSource::OnEnable() {
    if (playOnEnable_ && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Release();
}

}  // namespace engine
