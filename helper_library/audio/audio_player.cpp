/*
 * Every sound that starts gets its own holder object with one source, set up by StartSound. The
 * clip-only Play and PlayLoop pass the main camera's transform to the emitter overload, which
 * filters repeats within a frame through prevClip_ and prevFrameCount_. The point overload
 * bypasses that filter and the mixer group. OnSetUp and OnSceneLoaded keep mainCamera_ pointing at
 * the current scene's camera.
 */
#include "helper_library/audio/audio_player.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/time/time.h"
#include "helper_library/audio/one_shot_lifetime.h"
#include "helper_library/extensions/audio_switch.h"

namespace helper {
namespace {

engine::AudioSource* StartSound(engine::Object& holder, std::shared_ptr<engine::AudioClip> clip, float volume,
                                float pitch, std::shared_ptr<engine::AudioMixerGroup> group, bool loop) {
    auto* source = holder.AddComponent<engine::AudioSource>();
    source->SetClip(std::move(clip));
    source->SetVolume(volume);
    source->SetPitch(pitch);
    source->SetOutputGroup(std::move(group));
    source->SetLoop(loop);
    source->Play();
    // A loop does not end by itself, so just the one-shots get the component that removes the
    // holder; ending a loop is left to the caller.
    if (!loop) holder.AddComponent<OneShotLifetime>();
    return source;
}

}  // namespace

void AudioPlayer::OnSetUp() {
    mainCamera_ = engine::Camera::Main();
    // Copied once, so a soundMixerGroup assigned after set-up does not affect later sounds.
    defaultAudioMixerGroup_ = soundMixerGroup;
}

void AudioPlayer::OnSceneLoaded(engine::Scene&, engine::LoadMode) {
    mainCamera_ = engine::Camera::Main();
}

engine::AudioSource* AudioPlayer::Play(std::shared_ptr<engine::AudioClip> clip, engine::Transform* emitter,
                                       float volume, float pitch, bool loop) {
    if (!clip) {
        engine::Log::Error("Error! AudioClip = null");
        return nullptr;
    }
    if (!emitter) {
        engine::Log::Error("AudioPlayer: no emitter to play " + clip->Name() + " at");
        return nullptr;
    }
    const int frame = static_cast<int>(engine::Time::FrameCount());
    // Remembers just the clip started last: within one frame A, A starts one sound, but A, B, A
    // starts three.
    if (frame != prevFrameCount_) {
        prevFrameCount_ = frame;
    } else if (clip == prevClip_) {
        return nullptr;
    }
    // Copied because clip is moved away below; the copy also keeps the clip alive until a
    // different one starts through this overload.
    prevClip_ = clip;
    engine::Object* holder = engine::Object::Create(kObjectPrefix + clip->Name());
    holder->transform().SetPosition(emitter->Position());
    holder->transform().SetParent(emitter);
    return StartSound(*holder, std::move(clip), volume, pitch, defaultAudioMixerGroup_, loop);
}

engine::AudioSource* AudioPlayer::Play(std::shared_ptr<engine::AudioClip> clip) {
    engine::Camera* camera = mainCamera_.get();
    if (!camera) {
        engine::Log::Error("Main Camera destroyed !!! Cannot play sound !!!");
        return nullptr;
    }
    return Play(std::move(clip), &camera->transform());
}

engine::AudioSource* AudioPlayer::PlayLoop(std::shared_ptr<engine::AudioClip> clip) {
    // Looks the camera up again when the stored one is gone; the clip-only Play logs an error in
    // that case.
    if (!mainCamera_) mainCamera_ = engine::Camera::Main();
    engine::Camera* camera = mainCamera_.get();
    if (!camera) return nullptr;
    return Play(std::move(clip), &camera->transform(), 1, 1, true);
}

engine::AudioSource* AudioPlayer::Play(std::shared_ptr<engine::AudioClip> clip, glm::vec3 point, float volume,
                                       float pitch) {
    if (!clip) return nullptr;
    engine::Object* holder = engine::Object::Create(kObjectPrefix + clip->Name());
    holder->transform().SetPosition(point);
    return StartSound(*holder, std::move(clip), volume, pitch, nullptr, false);
}

void AudioPlayer::SetVolume(bool volume) {
    Extensions::EnableAudio(audioMixer, kVolumeParameter, volume);
}

}  // namespace helper
