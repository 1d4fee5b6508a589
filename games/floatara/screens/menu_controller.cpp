/*
 * Fills the menu's labels from stored preferences and the last score, and starts the game in one
 * of two ways. Both ways set static fields of the game controller before loading the scene, since
 * those outlive the menu's objects. The labels are written once, on creation.
 */
#include "games/floatara/screens/menu_controller.h"

#include "engine/core/object.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/floatara/play/floatara_game_controller.h"
#include "games/floatara/play/score_controller.h"
#include "games/floatara/rules/prefs_manager.h"
#include "games/floatara/rules/score_text.h"
#include "games/floatara/screens/level_select_field.h"
#include "games/floatara/screens/music_toggle.h"
#include "games/floatara/util/quillo_utils.h"

namespace floatara {
namespace {

void SetText(const engine::Ref<engine::Object>& o, const std::string& text) {
    if (o)
        if (auto* t = o->GetComponent<engine::ui::Text>()) t->SetText(text);
}

}  // namespace

void MenuController::init() {
    // Both time settings are global to the engine, so values set during a play would carry over.
    // The button's fade counts game time and needs the scale back at 1.
    engine::Time::SetFixedDeltaTime(QuilloUtils::defaultTimescale);
    engine::Time::SetTimeScale(1);
    SetText(attemptText, "ATTEMPT " + ShortCount(PrefsManager::getAttempt()));
    SetText(bestText, ShortCount(PrefsManager::getBest()));
    SetText(scoreText, FormatF0(ScoreController::score));
    // The button starts at the alpha where a finished toggle would leave it, 1 for on and 0.2 for
    // off.
    if (musicButton)
        if (auto* image = musicButton->GetComponent<engine::ui::Image>())
            QuilloUtils::changeAlpha(*image, PrefsManager::getMusic() ? 1.0f : kMusicOffAlpha);
}

void MenuController::openGame() {
    FloataraGameController::rewarded = true;
    FloataraGameController::level = -1;
    QuilloUtils::openScene("Game");
}

void MenuController::toggleMusic() {
    ToggleMusic(musicButton.get(), fading);
}

void MenuController::openDebug() {
    if (debug) debug->SetActive(true);
}

void MenuController::openTutorial() {
    // The scene opens only after a valid choice; otherwise the menu stays as it is.
    if (!ReadLevelSelect(debug, sectionCount)) return;
    FloataraGameController::contiuned = false;
    QuilloUtils::openScene("Game");
}

}  // namespace floatara
