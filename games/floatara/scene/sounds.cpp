/*
 * Synthesises two clips in code and hands each out through an accessor that builds it on first
 * use. The music layers a run of equal notes over two sustained chords, while the pop mixes a
 * noise burst with a falling tone. Later calls return the same clip.
 */
#include "games/floatara/scene/sounds.h"

#include "engine/audio/clip_synth.h"

namespace floatara::sounds {
namespace {

// A slow pentatonic figure over a soft drone: eight bars that loop without a seam.
std::shared_ptr<engine::AudioClip> BuildMusic() {
    constexpr float kBeat = 0.5f;
    constexpr float kNotes[] = {523.25f, 587.33f, 659.25f, 783.99f, 880.0f, 783.99f, 659.25f, 587.33f,
                                523.25f, 659.25f, 783.99f, 1046.5f, 880.0f, 783.99f, 659.25f, 392.0f};
    engine::ClipSynth melody;
    for (float note : kNotes)
        melody.Tone(engine::Waveform::Triangle, note, kBeat, engine::Envelope::Decaying(kBeat), 0.5f);
    // The two chords each take half of this length, so the pad ends with the melody however many
    // notes the table holds.
    float length = melody.Length();
    engine::ClipSynth pad;
    pad.Chord(engine::Waveform::Sine, {130.81f, 196.0f, 261.63f}, length / 2, {0.6f, 0, 1, 0.6f}, 0.5f)
        .Chord(engine::Waveform::Sine, {110.0f, 164.81f, 220.0f}, length / 2, {0.6f, 0, 1, 0.6f}, 0.5f);
    pad.Layer(melody);
    return pad.Build("floatara_music", 0.5f);
}

std::shared_ptr<engine::AudioClip> BuildPop() {
    engine::ClipSynth pop;
    // The fixed seed gives the noise the same starting point whenever the clip is built.
    pop.Seed(4)
        .Noise(0.12f, 2500, engine::Envelope::Decaying(0.12f, 0.001f))
        .Layer(engine::ClipSynth().Sweep(engine::Waveform::Sine, 600, 140, 0.1f,
                                         engine::Envelope::Decaying(0.1f)));
    return pop.Build("floatara_pop", 0.55f);
}

}  // namespace

const std::shared_ptr<engine::AudioClip>& MusicLoop() {
    // A function-local static is initialised once, on the first call, so the returned reference
    // stays valid for later callers.
    static const std::shared_ptr<engine::AudioClip> clip = BuildMusic();
    return clip;
}

const std::shared_ptr<engine::AudioClip>& Pop() {
    static const std::shared_ptr<engine::AudioClip> clip = BuildPop();
    return clip;
}

}  // namespace floatara::sounds
