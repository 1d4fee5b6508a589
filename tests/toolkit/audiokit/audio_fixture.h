#pragma once
// An audio manager with a default source, named sources to play on, and a meter of what a player
// would hear, on an empty preference store.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/object.h"
#include "engine/prefs/prefs.h"
#include "support/core_fixture.h"
#include "toolkit/audiokit/audio_manager.h"
#include "toolkit/audiokit/audio_source_controller.h"

namespace AudioKit::test {

// One second of a constant sample.
inline std::shared_ptr<engine::AudioClip> Tone(const std::string& name, float value = 0.5f) {
    return engine::AudioClip::Create(name, std::vector<float>(8000, value), 8000);
}

class AudioKitTest : public engine::test::CoreTest {
protected:
    AudioKitTest() : meter_(engine::AudioSystem::Current().Meter()) { engine::Prefs::DeleteAll(); }
    ~AudioKitTest() override { engine::Prefs::DeleteAll(); }

    // The manager, built after the store holds what the test stored.
    AudioManager* MakeManager(std::vector<std::shared_ptr<SoundAsset>> assets = {}) {
        engine::Object* o = engine::Object::Create("Audio");
        o->SetActive(false);
        auto* manager = o->AddComponent<AudioManager>();
        manager->soundAssetsCallableByName = std::move(assets);
        o->SetActive(true);
        defaultSource_ = MakeController("Default");
        manager->defaultSoundAudioSources.emplace_back(defaultSource_);
        return manager;
    }
    AudioSourceController* MakeController(const std::string& name) {
        engine::Object* o = engine::Object::Create(name);
        o->AddComponent<engine::AudioSource>();
        return o->AddComponent<AudioSourceController>();
    }
    // The loudest sample heard over the next frame.
    float Heard() {
        meter_.TakePeak();
        rt_.Step(0.02f);
        return meter_.TakePeak();
    }

    engine::OutputMeter& meter_;
    AudioSourceController* defaultSource_ = nullptr;
};

}  // namespace AudioKit::test
