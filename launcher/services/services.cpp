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

void BuildSoundPlayer() {
    engine::Object* player = engine::Object::Create("_Sound");
    engine::Object* tap = engine::Object::Create("Tap", player);
    tap->AddComponent<engine::AudioSource>()->SetClip(TapClip());
    player->AddComponent<Sound>()->SetSoundMC({engine::Ref<engine::Object>(tap)});
}

// The facade registers at its creation hook, which a scene build runs only once it is done.
engine::Ref<engine::Object> g_built;

}  // namespace

bool Services::Exist() {
    return g_built || AdsAll::Instance() != nullptr;
}

void Services::Ensure() {
    if (Exist()) return;
    engine::Object* ads = engine::Object::Create("_AdsAll");
    g_built = ads;
    ads->AddComponent<KeepAcrossScenes>();
    ads->AddComponent<AdsAll>();
    ads->AddComponent<AdsNetwork>();

    engine::Object* promotion = engine::Object::Create("_MyAds");
    promotion->AddComponent<KeepAcrossScenes>();
    MyAds* myAds = promotion->AddComponent<MyAds>();
    BuildServiceViews(*myAds);
    BuildSoundPlayer();
    AdOverlay::Build();
}

engine::SceneBuilder Services::With(engine::SceneBuilder build) {
    return [build = std::move(build)] {
        Ensure();
        if (build) build();
    };
}

}  // namespace launcher
