/*
 * Maps sound names to recipe functions and hands out one shared clip per name. Get looks the name
 * up first, so an unknown one never enters the cache, then builds or reuses the clip under the
 * lock. Has and Names read just the recipe table, so they build nothing and take no lock.
 */
#include "engine/audio/sound_bank.h"

#include <functional>
#include <map>
#include <mutex>

#include "engine/audio/clip_synth.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Pitches of the notes used below, in Hz.
constexpr float kC5 = 523.25f, kE5 = 659.26f, kG5 = 783.99f, kC6 = 1046.50f, kD6 = 1174.66f, kE6 = 1318.51f;

std::shared_ptr<AudioClip> Tap() {
    ClipSynth sparkle;
    sparkle.Tone(Waveform::Sine, 1760.0f, 0.03f, Envelope::Decaying(0.03f, 0.002f), 0.25f);
    return ClipSynth()
        .Tone(Waveform::Triangle, 880.0f, 0.07f, Envelope::Decaying(0.07f, 0.003f))
        .Layer(sparkle)
        .Build("tap", 0.45f);
}

std::shared_ptr<AudioClip> Score() {
    // The first note's stages, 0.003 + 0.05 + 0.007, fill its 0.06 s exactly, leaving no held
    // part.
    return ClipSynth()
        .Tone(Waveform::Sine, kG5, 0.06f, Envelope{0.003f, 0.05f, 0.5f, 0.007f})
        .Tone(Waveform::Sine, kD6, 0.16f, Envelope::Decaying(0.16f, 0.003f))
        .Build("score", 0.55f);
}

std::shared_ptr<AudioClip> Streak() {
    ClipSynth rise;
    // The notes add up to 3 x 0.055 + 0.2 = 0.365 s, a little longer than this sweep.
    rise.Sweep(Waveform::Sine, 500.0f, 1500.0f, 0.3f, Envelope{0.01f, 0.0f, 1.0f, 0.1f}, 0.2f);
    ClipSynth notes;
    for (float note : {kE5, kG5, kC6})
        notes.Tone(Waveform::Triangle, note, 0.055f, Envelope{0.003f, 0.04f, 0.6f, 0.01f});
    notes.Tone(Waveform::Triangle, kE6, 0.2f, Envelope::Decaying(0.2f, 0.003f));
    return notes.Layer(rise).Build("streak", 0.6f);
}

std::shared_ptr<AudioClip> Whoosh() {
    // Attack 0.16 and release 0.19 make up the whole 0.35 s, so the noise swells and fades without
    // a plateau.
    return ClipSynth()
        .Seed(7)
        .NoiseSweep(0.35f, 300.0f, 3500.0f, Envelope{0.16f, 0.0f, 1.0f, 0.19f})
        .Build("whoosh", 0.5f);
}

std::shared_ptr<AudioClip> Impact() {
    ClipSynth thump;
    thump.Sweep(Waveform::Sine, 150.0f, 45.0f, 0.22f, Envelope::Decaying(0.22f, 0.002f));
    return ClipSynth()
        .Seed(11)
        .Noise(0.14f, 1100.0f, Envelope::Decaying(0.14f, 0.001f), 2.5f)
        .Layer(thump)
        .Build("impact", 0.8f);
}

std::shared_ptr<AudioClip> Win() {
    ClipSynth synth;
    for (float note : {kC5, kE5, kG5})
        synth.Tone(Waveform::Triangle, note, 0.09f, Envelope{0.004f, 0.06f, 0.5f, 0.01f});
    // The stages take 0.56 s of the 0.7 s, which leaves 0.14 s held at 0.55.
    synth.Chord(Waveform::Triangle, {kC5, kE5, kG5, kC6}, 0.7f, Envelope{0.01f, 0.2f, 0.55f, 0.35f});
    return synth.Build("win", 0.75f);
}

const std::map<std::string, std::function<std::shared_ptr<AudioClip>()>>& Recipes() {
    // Built on the first call, which C++ makes thread-safe, and constant afterwards, so lookups
    // need no lock.
    static const std::map<std::string, std::function<std::shared_ptr<AudioClip>()>> recipes = {
        {"tap", Tap},       {"score", Score},   {"streak", Streak},
        {"whoosh", Whoosh}, {"impact", Impact}, {"win", Win},
    };
    return recipes;
}

// Guards g_made. It is held while a recipe runs, so two threads cannot both build the same sound.
std::mutex g_mutex;
std::map<std::string, std::shared_ptr<AudioClip>> g_made;

}  // namespace

std::shared_ptr<AudioClip> SoundBank::Get(const std::string& name) {
    auto recipe = Recipes().find(name);
    if (recipe == Recipes().end()) {
        Log::Warning("Sound bank: no sound named '" + name + "'");
        return nullptr;
    }
    std::lock_guard lock(g_mutex);
    // A new name gets an empty pointer here, which the recipe's result then fills through the
    // reference.
    auto& clip = g_made[name];
    if (!clip) clip = recipe->second();
    return clip;
}

bool SoundBank::Has(const std::string& name) {
    return Recipes().count(name) != 0;
}

std::vector<std::string> SoundBank::Names() {
    std::vector<std::string> names;
    for (const auto& [name, recipe] : Recipes()) names.push_back(name);
    return names;
}

}  // namespace engine
