#pragma once
// What both Swishbolt fixtures do to a headless runtime: a clean engine state to load the game into,
// taps low on the field, and lookups of scene objects by path.

#include <cstdint>
#include <string>

#include <glm/glm.hpp>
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
#include "launcher/services/game_registry.h"

namespace swishbolt::test {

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

// Where a field tap lands: low on the play field, where no control is.
inline glm::vec2 FieldTapPoint() {
    return {engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.2f};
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

}  // namespace swishbolt::test
