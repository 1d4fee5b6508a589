#pragma once
// What the games' fixtures do to a headless runtime: a clean engine state to load a game into,
// lookups of scene objects by path, and a run of the real executable.

#include <array>
#include <cstdint>
#include <cstdio>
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
#include "launcher/services/game_registry.h"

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

// The standard output of the arcade binary run with these arguments (the test's own words).
inline std::string RunArcade(const std::string& binary, const std::string& args) {
    std::string command = binary + " " + args + " 2>/dev/null";
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    std::array<char, 4096> buffer{};
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
    pclose(pipe);
    return out;
}

}  // namespace games_test
