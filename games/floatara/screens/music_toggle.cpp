/*
 * Flips the stored music setting and starts two matching fades, one on the button and one on the
 * music. The stored setting, not the current alpha, picks the direction, so a second press during
 * a fade reverses it.
 */
#include "games/floatara/screens/music_toggle.h"

#include "engine/core/object.h"
#include "games/floatara/play/floatara_game_controller.h"
#include "games/floatara/rules/prefs_manager.h"
#include "games/floatara/screens/floatara_sound_manager.h"
#include "games/floatara/util/movements.h"

namespace floatara {

void ToggleMusic(engine::Object* musicButton, engine::RoutineHandle& fading) {
    Movements* movements = Movements::Instance();
    // Leaving before anything changes keeps the setting in step with the button when there is no
    // service to fade it.
    if (!movements) return;
    // The old routine would otherwise keep writing its own alpha to the same button.
    if (fading.IsRunning()) movements->stop(fading);
    FloataraSoundManager* music = FloataraSoundManager::Instance();
    if (PrefsManager::getMusic()) {
        fading = movements->startFadeOut(musicButton, FloataraGameController::fadeTime, kMusicOffAlpha);
        // The sound manager keeps its own handle and stops its own earlier fade. Without a manager
        // the setting is still stored.
        if (music) music->startFadeOut();
        PrefsManager::setMusic(false);
    } else {
        fading = movements->startFadeIn(musicButton, FloataraGameController::fadeTime, 1.0f);
        if (music) music->startFadeIn();
        PrefsManager::setMusic(true);
    }
}

}  // namespace floatara
