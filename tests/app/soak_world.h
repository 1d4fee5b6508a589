#pragma once
// What the soak bot finds in `arcade --headless`: every built game registered, the window's size and
// seed, and a fresh store in memory. Tests derive from it beside their gtest base.

#include "app/build_scenes.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/prefs.h"
#include "engine/render/screen.h"
#include "engine/resources/templates.h"
#include "launcher/services/game_registry.h"

namespace app::test {

class SoakWorld {
protected:
    SoakWorld() {
        engine::Random::Seed(1);
        engine::Screen::SetWindowSize(450, 800);
        engine::Prefs::Use(engine::PrefStore::InMemory());
        RegisterBuildScenes();
    }
    ~SoakWorld() {
        engine::SceneList::Clear();
        engine::Templates::Clear();
        launcher::GameRegistry::Clear();
        engine::Prefs::Use(nullptr);
    }
    SoakWorld(const SoakWorld&) = delete;
    SoakWorld& operator=(const SoakWorld&) = delete;
};

}  // namespace app::test
