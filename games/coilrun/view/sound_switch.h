#pragma once
// The options menu's sound switch, remembered between launches: effects switched off stay off.

namespace coilrun {

struct SoundSwitch {
    static constexpr const char* kSaveKey = "Coilrun_SoundSfx";

    // On unless the player switched it off; a stored value other than 0 or 1 reads as on.
    static bool StoredOn();
    static void Store(bool on);
};

}  // namespace coilrun
