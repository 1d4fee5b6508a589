/*
 * Keeps the switch as 1 or 0 in the prefs, on by default.
 */
#include "games/coilrun/view/sound_switch.h"

#include "engine/prefs/prefs.h"

namespace coilrun {

bool SoundSwitch::StoredOn() {
    return engine::Prefs::GetInt(kSaveKey, 1) != 0;
}

void SoundSwitch::Store(bool on) {
    engine::Prefs::SetInt(kSaveKey, on ? 1 : 0);
}

}  // namespace coilrun
