/*
 * Synthesises the ten clips in code and publishes them as a settings asset. Register only files a
 * factory; the clips are made on the first GetSources call and then kept for the life of the
 * process. PlaySfx turns an Sfx value into an integer and passes it to the SoundManager, so that
 * integer is the link between a caller and its clip's slot.
 */
#include "games/swishbolt/sound/sounds.h"

#include "engine/audio/clip_synth.h"
#include "games/swishbolt/sound/sound_ids.h"
#include "games/swishbolt/sound/sound_manager.h"

namespace swishbolt {
namespace {

using engine::ClipSynth;
using engine::Envelope;
using engine::Waveform;

// Levels are set per clip so that none stands out over the others.
std::vector<std::shared_ptr<engine::AudioClip>> MakeClips() {
    // Sized by kCount and filled by id, so the put calls may stand in any order; an Sfx value
    // without one would leave a null clip in its slot.
    std::vector<std::shared_ptr<engine::AudioClip>> clips(static_cast<int>(Sfx::kCount));
    auto put = [&clips](Sfx id, const ClipSynth& synth, const char* name, float peak) {
        clips[static_cast<int>(id)] = synth.Build(name, peak);
    };
    // Each noise part down this list has its own fixed seed, 1 to 6, so no two share one.
    put(Sfx::Throw, ClipSynth().Seed(1).NoiseSweep(0.16f, 500, 2600, Envelope{0.02f, 0.1f, 0.2f, 0.04f}),
        "throw", 0.35f);
    // The sine's 1480 is twice the triangle's 740, an octave above it.
    put(Sfx::Rim,
        ClipSynth()
            .Tone(Waveform::Triangle, 740, 0.3f, Envelope::Decaying(0.3f))
            .Layer(ClipSynth().Tone(Waveform::Sine, 1480, 0.18f, Envelope::Decaying(0.18f), 0.5f))
            .Layer(ClipSynth().Seed(2).Noise(0.03f, 5000, Envelope::Decaying(0.03f), 0.6f)),
        "rim", 0.45f);
    put(Sfx::Bounce,
        ClipSynth()
            .Sweep(Waveform::Sine, 150, 55, 0.16f, Envelope::Decaying(0.16f))
            .Layer(ClipSynth().Seed(3).Noise(0.05f, 500, Envelope::Decaying(0.05f), 0.5f)),
        "bounce", 0.5f);
    put(Sfx::Basket,
        ClipSynth()
            .Seed(4)
            .Noise(0.22f, 2200, Envelope{0.01f, 0.2f, 0.0f, 0.0f})
            .Layer(ClipSynth().Tone(Waveform::Sine, 660, 0.14f, Envelope::Decaying(0.14f), 0.7f), 0.04f),
        "basket", 0.5f);
    put(Sfx::Swish,
        ClipSynth()
            .Seed(5)
            .NoiseSweep(0.3f, 5000, 1400, Envelope{0.005f, 0.28f, 0.0f, 0.0f})
            .Layer(ClipSynth()
                       .Tone(Waveform::Sine, 880, 0.08f, Envelope::Decaying(0.08f), 0.7f)
                       .Tone(Waveform::Sine, 1318, 0.18f, Envelope::Decaying(0.18f), 0.7f),
                   0.03f),
        "swish", 0.55f);
    put(Sfx::Fire,
        ClipSynth()
            .Seed(6)
            .NoiseSweep(0.5f, 300, 4000, Envelope{0.05f, 0.35f, 0.2f, 0.1f})
            .Layer(ClipSynth().Sweep(Waveform::Saw, 220, 880, 0.4f, Envelope{0.02f, 0.3f, 0.3f, 0.08f}, 0.4f))
            .Layer(
                ClipSynth().Chord(Waveform::Triangle, {523, 659, 784}, 0.5f, Envelope::Decaying(0.5f), 0.6f),
                0.1f),
        "fire", 0.6f);
    put(Sfx::Click, ClipSynth().Tone(Waveform::Sine, 1100, 0.06f, Envelope::Decaying(0.06f)), "click", 0.3f);
    put(Sfx::TimeOut,
        ClipSynth()
            .Tone(Waveform::Triangle, 660, 0.12f, Envelope::Decaying(0.12f))
            .Tone(Waveform::Triangle, 440, 0.25f, Envelope::Decaying(0.25f)),
        "timeout", 0.45f);
    // The three single notes return in the closing chord, whose 1046 is twice 523 and so tops it
    // with an octave.
    put(Sfx::Continue,
        ClipSynth()
            .Tone(Waveform::Sine, 523, 0.08f, Envelope::Decaying(0.08f))
            .Tone(Waveform::Sine, 659, 0.08f, Envelope::Decaying(0.08f))
            .Tone(Waveform::Sine, 784, 0.08f, Envelope::Decaying(0.08f))
            .Chord(Waveform::Triangle, {523, 659, 784, 1046}, 0.4f, Envelope::Decaying(0.4f)),
        "continue", 0.5f);
    // The two single notes return in the closing chord, which adds 262 below them to form a minor
    // triad.
    put(Sfx::GameOver,
        ClipSynth()
            .Tone(Waveform::Triangle, 392, 0.15f, Envelope::Decaying(0.15f))
            .Tone(Waveform::Triangle, 311, 0.15f, Envelope::Decaying(0.15f))
            .Chord(Waveform::Triangle, {262, 311, 392}, 0.5f, Envelope::Decaying(0.5f)),
        "gameover", 0.45f);
    return clips;
}

}  // namespace

std::vector<std::shared_ptr<engine::AudioClip>> SwishboltSounds::GetSources() {
    // Initialised on the first call, so the cost of synthesis falls there and not at registration.
    // The return copies the vector, but the copied pointers still refer to the same clips.
    static const std::vector<std::shared_ptr<engine::AudioClip>> clips = MakeClips();
    return clips;
}

void SwishboltSounds::Register() {
    ParameterAssets::Register(kAssetPath, [] {
        auto sounds = std::make_shared<SwishboltSounds>();
        sounds->ClassName = "Sfx";
        // Kept by hand beside the Sfx enum: a new sound needs a name here as well as a put call in
        // MakeClips.
        sounds->EnumList = {"Throw", "Rim",   "Bounce",  "Basket",   "Swish",
                            "Fire",  "Click", "TimeOut", "Continue", "GameOver"};
        // Cast to SoundParameters before the type is erased, because a void pointer may only be
        // cast back to the type it was erased from.
        return std::static_pointer_cast<void>(std::static_pointer_cast<SoundParameters>(sounds));
    });
}

// Without a SoundManager the request is dropped silently. The parameters start from the struct's
// own defaults, not from the manager's defaultParameters, so changing those does not affect sounds
// played through here.
void PlaySfx(Sfx sound, float volume, float pitch) {
    SoundManager* player = SoundManager::Instance();
    if (!player) return;
    SoundManager::Parameters p;
    p.volume = volume;
    p.pitch = pitch;
    player->Play(static_cast<int>(sound), p);
}

}  // namespace swishbolt
