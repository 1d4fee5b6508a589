#pragma once
// A fresh headless host for a game bench: preferences in memory, the screen at the given size (or its
// default), no input held, and no scenes or templates left from an earlier run.

#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/prefs.h"
#include "engine/render/screen.h"
#include "engine/resources/templates.h"

namespace bench {

inline void ResetHeadlessHost(int width = 0, int height = 0) {
    engine::Prefs::Use(engine::PrefStore::InMemory());
    engine::Screen::Reset();
    if (width > 0 && height > 0) engine::Screen::SetWindowSize(width, height);
    engine::Input::Reset();
    engine::SceneList::Clear();
    engine::Templates::Clear();
}

}  // namespace bench
