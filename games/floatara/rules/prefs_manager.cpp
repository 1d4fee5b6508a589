/*
 * Wraps integer preferences, with 0 standing in for a key that was never stored.
 */
#include "games/floatara/rules/prefs_manager.h"

#include "engine/core/math.h"
#include "engine/prefs/prefs.h"

namespace floatara {

int PrefsManager::getBest() {
    return engine::Prefs::GetInt(kBestKey, 0);
}

void PrefsManager::checkBest(int score) {
    // An equal score writes nothing, and neither does 0 on a first launch.
    if (getBest() < score) engine::Prefs::SetInt(kBestKey, score);
}

int PrefsManager::getAttempt() {
    return engine::Prefs::GetInt(kAttemptKey, 0);
}

void PrefsManager::increaseAttempt() {
    // Saturating, so a count at the integer maximum stays there instead of overflowing.
    engine::Prefs::SetInt(kAttemptKey, engine::SaturatingAdd(getAttempt(), 1));
}

bool PrefsManager::getMusic() {
    return engine::Prefs::GetInt(kMusicKey, 0) == 1;
}

void PrefsManager::setMusic(bool music) {
    engine::Prefs::SetInt(kMusicKey, music ? 1 : 0);
}

}  // namespace floatara
