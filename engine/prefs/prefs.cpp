#include "engine/prefs/prefs.h"

#include "engine/prefs/prefs_system.h"
#include "engine/tree/world.h"

namespace engine {
namespace {

// Never destroyed: a store closing during static destruction could log through a torn-down log.
// The app saves at quit, and the frame loop has committed every earlier frame anyway.
std::unique_ptr<PrefStore>& Slot() {
    static auto* slot = new std::unique_ptr<PrefStore>();
    return *slot;
}

}  // namespace

void Prefs::Use(std::unique_ptr<PrefStore> store) {
    // The previous store ends up in `store` and is saved and closed on return.
    Slot().swap(store);
}

PrefStore& Prefs::Current() {
    auto& slot = Slot();
    if (!slot) slot = PrefStore::InMemory();
    // Whoever touches the store gets its writes committed at the end of the frame.
    if (World* rt = World::TryCurrent()) rt->System<PrefsSystem>();
    return *slot;
}

}  // namespace engine
