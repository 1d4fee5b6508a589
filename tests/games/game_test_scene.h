#pragma once
// What the games' fixtures do to a headless runtime: a clean engine state to load a game into,
// the launcher's services a game finds when the launcher enters it, and lookups of scene objects by path.

#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/prefs.h"
#include "engine/render/screen.h"
#include "engine/resources/templates.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/text.h"
#include "launcher/services/ads_all.h"
#include "launcher/services/ads_network.h"
#include "launcher/services/game_registry.h"
#include "launcher/services/keep_across_scenes.h"
#include "launcher/services/my_tip_view.h"

namespace games_test {

// Silent log, in-memory store, a phone-sized screen, no input, no scenes or templates but an empty
// "Boot" scene, and the given seed.
inline void ResetHeadlessWorld(uint32_t seed) {
    engine::Log::SetEnabled(false);
    engine::Random::Seed(seed);
    engine::Prefs::Use(engine::PrefStore::InMemory());
    engine::Screen::Reset();
    engine::Screen::SetWindowSize(450, 800);
    engine::Input::Reset();
    engine::SceneList::Clear();
    engine::Templates::Clear();
    launcher::GameRegistry::Clear();
    engine::SceneList::Add("Boot", [] {});
}

// The active-scene object of that path, e.g. "Canvas/TimeOut".
inline engine::Object* FindInScene(const engine::Runtime& rt, const std::string& path) {
    for (engine::Object* root : rt.ActiveScene()->RootObjects()) {
        if (root->Path() == path) return root;
        std::string prefix = root->Name() + "/";
        if (path.rfind(prefix, 0) == 0)
            if (engine::Transform* t = root->transform().Find(path.substr(prefix.size())))
                return &t->object();
    }
    return nullptr;
}

inline bool IsShownInScene(const engine::Runtime& rt, const std::string& path) {
    engine::Object* o = FindInScene(rt, path);
    return o && o->ActiveInHierarchy();
}

// The launcher's services as the app keeps them across scenes: the advert facade and its adapter in
// "Services", the toast in an object of its own because it hides that object. Returns "Services".
inline engine::Object* AddLauncherServices() {
    engine::Object* services = engine::Object::Create("Services");
    services->AddComponent<launcher::KeepAcrossScenes>();
    services->AddComponent<launcher::AdsNetwork>();
    services->AddComponent<launcher::AdsAll>();
    engine::Object* toastView = engine::Object::Create("ToastView");
    toastView->AddComponent<launcher::KeepAcrossScenes>();
    auto* toast = toastView->AddComponent<launcher::MyTipView>();
    toast->SetLabel(engine::Object::Create("Toast", toastView)->AddComponent<engine::ui::Text>());
    return services;
}

}  // namespace games_test
