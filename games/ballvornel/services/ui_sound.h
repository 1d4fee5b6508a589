#pragma once
// The game's short feedback sounds, played on one source that survives nothing but the scene.

#include "engine/core/ref.h"
#include "engine/core/single_instance.h"

namespace engine {
class AudioSource;
}

namespace ballvornel {

class UiSound : public engine::SingleInstance<UiSound> {
public:
    static void Tap();
    static void Land();
    static void Gem();
    static void Win();
    static void Lose();

    void OnCreate() override;

private:
    static void PlayShared(const char* name, float volume, float pitch = 1.0f);
    engine::Ref<engine::AudioSource> source_;
};

}  // namespace ballvornel
