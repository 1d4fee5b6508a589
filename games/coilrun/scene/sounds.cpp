/*
 * Synthesises the game's three short clips in code, so no sound file is loaded for them. Each
 * accessor builds its clip through a private builder on the first call and returns the same shared
 * pointer from a function static after that, so the synthesis is paid for once and callers can ask
 * as often as they like.
 */
#include "games/coilrun/scene/sounds.h"

#include "engine/audio/clip_synth.h"

namespace coilrun::sounds {
namespace {

std::shared_ptr<engine::AudioClip> BuildHit() {
    engine::ClipSynth knock;
    knock.Seed(29)
        .Noise(0.05f, 1800, engine::Envelope::Decaying(0.05f, 0.001f), 0.7f)
        .Layer(engine::ClipSynth().Tone(engine::Waveform::Triangle, 660, 0.07f, engine::Envelope::Decaying(0.07f)));
    return knock.Build("coilrun_hit", 0.45f);
}

std::shared_ptr<engine::AudioClip> BuildPickUp() {
    engine::ClipSynth blip;
    blip.Sweep(engine::Waveform::Sine, 740, 1180, 0.09f, engine::Envelope::Decaying(0.09f))
        .Tone(engine::Waveform::Sine, 1480, 0.08f, engine::Envelope::Decaying(0.08f));
    return blip.Build("coilrun_pick_up", 0.5f);
}

std::shared_ptr<engine::AudioClip> BuildGameOver() {
    // The notes step down from C (523.25 Hz) to A flat (415.3 Hz), then land on a C minor triad:
    // C, E flat and G at 261.63, 311.13 and 392 Hz.
    engine::ClipSynth fall;
    fall.Tone(engine::Waveform::Triangle, 523.25f, 0.14f, engine::Envelope::Decaying(0.14f))
        .Tone(engine::Waveform::Triangle, 415.3f, 0.14f, engine::Envelope::Decaying(0.14f))
        .Chord(engine::Waveform::Sine, {261.63f, 311.13f, 392.0f}, 0.5f, engine::Envelope::Decaying(0.5f));
    return fall.Build("coilrun_game_over", 0.5f);
}

}  // namespace

const std::shared_ptr<engine::AudioClip>& Hit() {
    static const std::shared_ptr<engine::AudioClip> clip = BuildHit();
    return clip;
}

const std::shared_ptr<engine::AudioClip>& PickUp() {
    static const std::shared_ptr<engine::AudioClip> clip = BuildPickUp();
    return clip;
}

const std::shared_ptr<engine::AudioClip>& GameOver() {
    static const std::shared_ptr<engine::AudioClip> clip = BuildGameOver();
    return clip;
}

}  // namespace coilrun::sounds
