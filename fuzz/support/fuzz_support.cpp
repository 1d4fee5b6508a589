/*
 * Prepares the engine for fuzz targets: quiet settings, one shared empty world and a check failure
 * that ends the process.
 */
#include "fuzz/support/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/prefs.h"
#include "engine/render/screen.h"
#include "engine/runtime/runtime.h"

namespace fuzz {

void QuietEngine() {
    // A static initialiser runs once, so repeated calls do not reset the preferences or window
    // size.
    static const bool done = [] {
        engine::Log::SetEnabled(false);
        engine::Prefs::Use(engine::PrefStore::InMemory());
        engine::Screen::SetWindowSize(450, 800);
        return true;
    }();
    (void)done;
}

engine::Runtime& EmptyWorld() {
    static engine::Runtime* runtime = [] {
        // Comes first so the runtime is created and started with logging off and preferences in
        // memory.
        QuietEngine();
        engine::SceneList::Add("FuzzEmpty", [] {});
        // Lives as long as the process: libFuzzer ends it without unwinding.
        auto* made = new engine::Runtime();
        made->Start("FuzzEmpty");
        return made;
    }();
    return *runtime;
}

void Fail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, what);
    // Aborting raises a signal that libFuzzer reports as a crash.
    std::abort();
}

}  // namespace fuzz
