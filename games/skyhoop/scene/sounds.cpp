/*
 * Makes the game's sounds in code instead of loading them. Each clip function synthesises its clip
 * on the first call and keeps it in a static pointer, so later calls share the same clip and it
 * lives until the program ends. Source puts such a clip on an object with its own volume.
 */
#include "games/skyhoop/scene/sounds.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/clip_synth.h"
#include "engine/core/object.h"

namespace skyhoop::sounds {
namespace {

using engine::ClipSynth;
using engine::Envelope;
using engine::Waveform;

}  // namespace

// The rising noise gives an upward whoosh. The fixed seed makes the noise repeatable; the noisy
// clips use seeds 11 to 15, one each.
std::shared_ptr<engine::AudioClip> Flap() {
    static auto clip = ClipSynth()
                           .Seed(11)
                           .NoiseSweep(0.12f, 900, 2400, Envelope{0.01f, 0.1f, 0.0f, 0.0f})
                           .Build("flap", 0.5f);
    return clip;
}

// Two notes in a row, 0.07 + 0.16 = 0.23 seconds. 1175 is about 1.5 times 784, a fifth higher.
std::shared_ptr<engine::AudioClip> Pass() {
    static auto clip = ClipSynth()
                           .Tone(Waveform::Sine, 784, 0.07f, Envelope::Decaying(0.07f))
                           .Tone(Waveform::Sine, 1175, 0.16f, Envelope::Decaying(0.16f))
                           .Build("pass", 0.55f);
    return clip;
}

// The short noise is layered over the tone as a click at its start. The layer is a synth of its
// own, so it sets its own seed.
std::shared_ptr<engine::AudioClip> Bounce() {
    static auto clip = ClipSynth()
                           .Tone(Waveform::Triangle, 520, 0.12f, Envelope::Decaying(0.12f))
                           .Layer(ClipSynth().Seed(12).Noise(0.03f, 3000, Envelope::Decaying(0.03f), 0.5f))
                           .Build("bounce", 0.6f);
    return clip;
}

// The falling low tone lasts 0.3 seconds, so it ends before the 0.35 seconds of noise do.
std::shared_ptr<engine::AudioClip> Crash() {
    static auto clip =
        ClipSynth()
            .Seed(13)
            .Noise(0.35f, 900, Envelope::Decaying(0.35f))
            .Layer(ClipSynth().Sweep(Waveform::Sine, 180, 50, 0.3f, Envelope::Decaying(0.3f), 0.8f))
            .Build("crash", 0.55f);
    return clip;
}

// The second chord keeps 659 and 784 and swaps 523 for 1047, an octave higher, so the same harmony
// steps up.
std::shared_ptr<engine::AudioClip> Success() {
    static auto clip = ClipSynth()
                           .Chord(Waveform::Triangle, {523, 659, 784}, 0.18f, Envelope::Decaying(0.18f))
                           .Chord(Waveform::Triangle, {659, 784, 1047}, 0.45f, Envelope::Decaying(0.45f))
                           .Build("success", 0.55f);
    return clip;
}

// The noise falls, the reverse of the flap, and the soft tone outlasts it by 0.02 seconds.
std::shared_ptr<engine::AudioClip> Swish() {
    static auto clip =
        ClipSynth()
            .Seed(14)
            .NoiseSweep(0.18f, 3000, 700, Envelope{0.02f, 0.16f, 0.0f, 0.0f})
            .Layer(ClipSynth().Tone(Waveform::Sine, 1568, 0.2f, Envelope::Decaying(0.2f), 0.5f))
            .Build("swish", 0.5f);
    return clip;
}

// The tone under the noise climbs to three times its starting pitch, from 220 to 660.
std::shared_ptr<engine::AudioClip> Fire() {
    static auto clip =
        ClipSynth()
            .Seed(15)
            .Noise(0.45f, 600, Envelope{0.05f, 0.4f, 0.0f, 0.0f})
            .Layer(ClipSynth().Sweep(Waveform::Triangle, 220, 660, 0.4f, Envelope::Decaying(0.4f), 0.6f))
            .Build("fire", 0.5f);
    return clip;
}

// The sweep ends on 2100, where the held note begins, so the two join without a jump in pitch.
std::shared_ptr<engine::AudioClip> Whistle() {
    static auto clip = ClipSynth()
                           .Sweep(Waveform::Sine, 1400, 2100, 0.12f, Envelope::Decaying(0.12f))
                           .Tone(Waveform::Sine, 2100, 0.2f, Envelope::Decaying(0.2f))
                           .Build("whistle", 0.5f);
    return clip;
}

// Adds a new source on every call, even if the object has one already. The object must not be
// null. The returned pointer is for further setup, such as pitch, and the object keeps the
// component.
engine::AudioSource* Source(engine::Object* object, std::shared_ptr<engine::AudioClip> clip, float volume) {
    auto* source = object->AddComponent<engine::AudioSource>();
    source->SetClip(std::move(clip));
    source->SetVolume(volume);
    return source;
}

}  // namespace skyhoop::sounds
