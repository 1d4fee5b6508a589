/*
 * Creates the launcher's service objects in code, guarded so that repeated calls do not build a
 * second set. Ensure makes the advertising object first, then the promotion object with its views,
 * the sound player and the ad overlay. With defers that work: it returns a builder that calls
 * Ensure and then the scene's own builder.
 */
#include "launcher/services/services.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/clip_synth.h"
#include "engine/core/object.h"
#include "launcher/services/ads_all.h"
#include "launcher/services/ads_network.h"
#include "launcher/services/keep_across_scenes.h"
#include "launcher/services/my_ads.h"
#include "launcher/services/sound.h"
#include "launcher/services/views/ad_overlay.h"
#include "launcher/services/views/service_views.h"

namespace launcher {
namespace {

// A soft, short blip: every tap in the launcher answers with it.
std::shared_ptr<engine::AudioClip> TapClip() {
    return engine::ClipSynth()
        .Tone(engine::Waveform::Sine, 880.0f, 0.07f, engine::Envelope::Decaying(0.07f))
        .Build("launcher-tap", 0.35f);
}

// A rising pair of notes for a right answer, a bright chord for a win.
std::shared_ptr<engine::AudioClip> RightClip() {
    // The second note is one and a half times the frequency of the first, a perfect fifth, and
    // lasts twice as long.
    return engine::ClipSynth()
        .Tone(engine::Waveform::Sine, 660.0f, 0.08f, engine::Envelope::Decaying(0.08f))
        .Tone(engine::Waveform::Sine, 990.0f, 0.16f, engine::Envelope::Decaying(0.16f))
        .Build("launcher-right", 0.4f);
}
std::shared_ptr<engine::AudioClip> WinClip() {
    // The three frequencies are C5, E5 and G5, a C major triad.
    return engine::ClipSynth()
        .Chord(engine::Waveform::Triangle, {523.25f, 659.25f, 783.99f}, 0.6f,
               engine::Envelope::Decaying(0.6f))
        .Build("launcher-win", 0.45f);
}

// Gives each clip its own child object and audio source under `player`, so one sound does not
// replace the clip of another.
engine::Object* Voice(const std::string& name, engine::Object* player,
                      std::shared_ptr<engine::AudioClip> clip) {
    engine::Object* voice = engine::Object::Create(name, player);
    voice->AddComponent<engine::AudioSource>()->SetClip(std::move(clip));
    return voice;
}

void BuildSoundPlayer() {
    engine::Object* player = engine::Object::Create("_Sound");
    engine::Object* tap = Voice("Tap", player, TapClip());
    Sound* sound = player->AddComponent<Sound>();
    // The tap voice is the sole entry, so its index is 0, which is what kTapSound says; a sound
    // put in front of it would shift that index.
    sound->SetSoundMC({engine::Ref<engine::Object>(tap)});
    sound->SetIndexSoundJump(Sound::kTapSound);
    sound->SetRight(Voice("Right", player, RightClip()));
    sound->SetWin(Voice("Win", player, WinClip()));
}

// The facade registers at its creation hook, which a scene build runs only once it is done.
engine::Ref<engine::Object> g_built;

}  // namespace

bool Services::Exist() {
    // Either sign is enough: g_built covers the time before the facade has registered, the
    // instance covers a facade that was not created by Ensure.
    return g_built || AdsAll::Instance() != nullptr;
}

void Services::Ensure() {
    if (Exist()) return;
    engine::Object* ads = engine::Object::Create("_AdsAll");
    // Set before any component is added, so an Ensure call made while the rest is being built
    // returns at once.
    g_built = ads;
    ads->AddComponent<KeepAcrossScenes>();
    ads->AddComponent<AdsAll>();
    ads->AddComponent<AdsNetwork>();

    engine::Object* promotion = engine::Object::Create("_MyAds");
    promotion->AddComponent<KeepAcrossScenes>();
    MyAds* myAds = promotion->AddComponent<MyAds>();
    // The views take the MyAds component by reference, so it has to exist before they are built.
    BuildServiceViews(*myAds);
    BuildSoundPlayer();
    AdOverlay::Build();
}

engine::SceneBuilder Services::With(engine::SceneBuilder build) {
    // The builder is moved into the closure, and Ensure runs when the result is called, not when
    // With is. An empty builder is allowed and yields a scene with just the services.
    return [build = std::move(build)] {
        Ensure();
        if (build) build();
    };
}

}  // namespace launcher
