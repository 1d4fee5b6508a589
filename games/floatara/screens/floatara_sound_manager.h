#pragma once
// The music source: one object that survives scene loads (a second copy destroys itself), playing
// its first audio source, faded in to 0.5 or out to 0 over 0.2 s of game time by the music toggles.

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/single_instance.h"
#include "engine/time/routine.h"
#include "games/floatara/util/movements.h"

namespace engine {
class AudioSource;
}

namespace floatara {

class FloataraSoundManager : public engine::SingleInstance<FloataraSoundManager> {
public:
    static inline float maxVolume = 0.5f;
    static inline float fadeTime = 0.2f;

    std::vector<engine::Ref<engine::AudioSource>> sounds;
    float currentVolume = 0;

    void init();
    void playMusic();
    void startFadeOut();
    void startFadeIn();
    void fadeOut(float t, MoveState state);
    void fadeIn(float t, MoveState state);

    // The scene sets the music up when it creates the object.
    void OnCreate() override { init(); }

private:
    engine::AudioSource* Music() const;
    // From the volume at the start of the fade to target: out to 0, in to the music's volume.
    void FadeTo(float target, float t, MoveState state);
    void StartFade(void (FloataraSoundManager::*step)(float, MoveState));

    engine::RoutineHandle adjustingVolume_;
};

}  // namespace floatara
