/*
 * Synthesises seven short sound effects in code. Each builder queues tones, chords or noise on a
 * ClipSynth and ends with Build, which names the clip and hands it over. The public accessors all
 * go through Kept, so a builder runs on the first request for its sound and later requests get the
 * same clip.
 */
#include "games/tintroll/scene/sounds.h"

#include "engine/audio/clip_synth.h"

namespace tintroll::sounds {
namespace {

using engine::ClipSynth;
using engine::Envelope;
using engine::Waveform;

std::shared_ptr<engine::AudioClip> BuildSlide() {
    ClipSynth whoosh;
    whoosh.Seed(11).NoiseSweep(0.28f, 500, 2600, {0.05f, 0.05f, 0.5f, 0.18f});
    return whoosh.Build("tintroll_slide", 0.24f);
}

std::shared_ptr<engine::AudioClip> BuildKnock() {
    ClipSynth knock;
    // The fixed seed keeps the noise the same from run to run. The burst gives the hard edge of
    // the hit, and the sine falling from 180 to 70 gives it weight.
    knock.Seed(5)
        .Noise(0.09f, 900, Envelope::Decaying(0.09f, 0.001f))
        .Layer(ClipSynth().Sweep(Waveform::Sine, 180, 70, 0.12f, Envelope::Decaying(0.12f)));
    return knock.Build("tintroll_knock", 0.32f);
}

// Short and soft: a slide paints a tile every few frames and the blips overlap.
std::shared_ptr<engine::AudioClip> BuildPaint() {
    ClipSynth blip;
    blip.Tone(Waveform::Triangle, 880, 0.05f, Envelope::Decaying(0.05f, 0.002f));
    return blip.Build("tintroll_paint", 0.22f);
}

std::shared_ptr<engine::AudioClip> BuildGem() {
    ClipSynth chime;
    chime.Tone(Waveform::Sine, 1318.5f, 0.05f, Envelope::Decaying(0.05f))
        .Tone(Waveform::Sine, 1975.5f, 0.22f, Envelope::Decaying(0.22f));
    return chime.Build("tintroll_gem", 0.5f);
}

std::shared_ptr<engine::AudioClip> BuildCombo() {
    ClipSynth rise;
    // Tones queued on one synth follow one another, so three of 0.06 s make a figure of 0.18 s.
    for (float note : {659.25f, 830.6f, 987.8f})
        rise.Tone(Waveform::Triangle, note, 0.06f, Envelope::Decaying(0.06f, 0.002f));
    return rise.Build("tintroll_combo", 0.45f);
}

std::shared_ptr<engine::AudioClip> BuildPraise() {
    ClipSynth pop;
    pop.Chord(Waveform::Sine, {783.99f, 987.77f, 1174.66f}, 0.35f, Envelope::Decaying(0.35f, 0.005f));
    return pop.Build("tintroll_praise", 0.5f);
}

std::shared_ptr<engine::AudioClip> BuildWin() {
    ClipSynth win;
    for (float note : {523.25f, 659.25f, 783.99f})
        win.Tone(Waveform::Triangle, note, 0.09f, Envelope::Decaying(0.09f, 0.003f));
    // Starts after the three 0.09 s notes, at 0.27 s, and lasts 0.7 s, so the clip runs for about
    // 0.97 s. It repeats their pitches and adds the octave of the first, 2 x 523.25 = 1046.5.
    win.Chord(Waveform::Triangle, {523.25f, 659.25f, 783.99f, 1046.5f}, 0.7f, Envelope::Decaying(0.7f, 0.01f));
    return win.Build("tintroll_win", 0.45f);
}

// Each builder passed as Build gives a separate instantiation with its own static clip, so no two
// sounds share a slot. The returned reference stays valid until the program's statics are
// destroyed.
template <auto Build>
const std::shared_ptr<engine::AudioClip>& Kept() {
    static const std::shared_ptr<engine::AudioClip> clip = Build();
    return clip;
}

}  // namespace

const std::shared_ptr<engine::AudioClip>& Slide() { return Kept<BuildSlide>(); }
const std::shared_ptr<engine::AudioClip>& Knock() { return Kept<BuildKnock>(); }
const std::shared_ptr<engine::AudioClip>& Paint() { return Kept<BuildPaint>(); }
const std::shared_ptr<engine::AudioClip>& Gem() { return Kept<BuildGem>(); }
const std::shared_ptr<engine::AudioClip>& Combo() { return Kept<BuildCombo>(); }
const std::shared_ptr<engine::AudioClip>& Praise() { return Kept<BuildPraise>(); }
const std::shared_ptr<engine::AudioClip>& Win() { return Kept<BuildWin>(); }

}  // namespace tintroll::sounds
