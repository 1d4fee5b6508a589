/*
 * Passes the frame-end and quit callbacks on to the static Prefs functions.
 */
#include "engine/prefs/prefs_system.h"

#include "engine/prefs/prefs.h"

namespace engine {

void PrefsSystem::OnFrameEnd() {
    Prefs::CommitFrame();
}
void PrefsSystem::OnQuit() {
    Prefs::Save();
}

}  // namespace engine
