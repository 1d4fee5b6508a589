/*
 * Shows the title or the results when the scene loads and carries the player's choices across
 * reloads. OnCreate picks the panel from restarted. The changes of mode set their statics, then
 * reload, and FloataraGameController::init reads fastStart to wait for a click or to play at once.
 * A start click comes through disableUI, which fades the panels, a continued play through hideUI,
 * which drops them at once. openContiune halts the spawner and slows time while the player
 * decides.
 */
#include "games/floatara/play/game_ui_controller.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/floatara/play/floatara_game_controller.h"
#include "games/floatara/play/score_controller.h"
#include "games/floatara/play/spawner.h"
#include "games/floatara/rules/prefs_manager.h"
#include "games/floatara/rules/score_text.h"
#include "games/floatara/rules/section_order.h"
#include "games/floatara/screens/level_select_field.h"
#include "games/floatara/screens/music_toggle.h"
#include "games/floatara/util/movements.h"
#include "games/floatara/util/quillo_utils.h"
#include "launcher/services/ads_all.h"
#include "launcher/services/my_ads.h"

namespace floatara {
namespace {

// Paths below the results panel, faded one by one in disableUI; a path that is not found is
// skipped.
constexpr const char* kResultTexts[] = {"Level/Line", "Level/LVL",   "Level/Level",
                                        "Score/Line", "Score/Score", "Score/Attempt",
                                        "Trophy",     "Trophy/Best", "GameOver"};

// The launcher answers to this name with its back road.
constexpr const char* kBackScene = "MainScene";

void ShowPromotion(int position) {
    if (launcher::MyAds* ads = launcher::MyAds::GetInstance()) ads->Show(position);
}

void SetShown(const engine::Ref<engine::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}

void SetText(engine::Object* o, const std::string& text) {
    if (o)
        if (auto* t = o->GetComponent<engine::ui::Text>()) t->SetText(text);
}

void DisableButton(const engine::Ref<engine::Object>& o) {
    if (o)
        if (auto* b = o->GetComponent<engine::ui::Button>()) b->SetEnabled(false);
}

void ReloadScene() {
    QuilloUtils::openScene("Game");
}

}  // namespace

// Returns null for an unset panel as well as for an unknown path, and SetText accepts that null.
engine::Object* GameUIController::Results(const char* path) const {
    if (!restart) return nullptr;
    engine::Transform* t = restart->transform().Find(path);
    return t ? &t->object() : nullptr;
}

void GameUIController::OnCreate() {
    engine::Screen::SetVSyncCount(0);
    engine::Screen::SetTargetFrameRate(kFrameRate);
    ClaimInstance(engine::kNewestWins);
    if (!PrefsManager::getMusic() && musicButton)
        if (auto* image = musicButton->GetComponent<engine::ui::Image>())
            QuilloUtils::changeAlpha(*image, kMusicOffAlpha);
    // restarted is static, so the value set before a reload decides what this new instance shows.
    if (restarted) {
        SetShown(restart, true);
        SetShown(logoUI, false);
        SetText(Results("Level/LVL"), ResultsLevelText(Spawner::levelCount));
        SetText(Results("Score/Score"), "#" + ShortCount(PrefsManager::getAttempt()));
        SetText(Results("Trophy/Best"), ShortCount(PrefsManager::getBest()));
        // The score is static too and still holds the last play's value after the reload.
        if (bigScore) bigScore->SetText(FormatF0(ScoreController::score));
    } else {
        SetShown(restart, false);
        SetShown(logoUI, true);
    }
}

// Called from init, after OnCreate may have shown the results, so it hides that panel and puts the
// title in its place.
void GameUIController::showNoSections() {
    SetShown(startButton, false);
    SetShown(restart, false);
    SetShown(logoUI, true);
    SetShown(_BTBackMM, true);
    if (logoUI)
        if (auto* text = logoUI->GetComponentInChildren<engine::ui::Text>(true)) text->SetText(kNoSectionsMessage);
}

void GameUIController::disableUI() {
    SetShown(_BTBackMM, false);
    ShowPromotion(0);
    float fade = FloataraGameController::fadeTime;
    if (Movements* movements = Movements::Instance()) {
        for (const auto* o : {&logo, &logoUI, &startButton})
            if (*o) movements->startFadeOut(o->get(), fade, 0.0f);
        for (const char* path : kResultTexts)
            if (engine::Object* o = Results(path)) movements->startFadeOut(o, fade, 0.0f);
        if (bigScore) movements->startFadeOut(bigScore.get(), fade, 0.0f);
        // The score labels begin to fade in after 0.2 s, the time the old panels take to fade out.
        movements->executeWithDelay(
            [] {
                if (ScoreController* score = ScoreController::Instance()) score->enableScore();
            },
            fade);
    }
    // A fading button is still there to be pressed; disabling it prevents a second start.
    DisableButton(startButton);
    // The results have been left, so a reload during or after this play shows the title unless
    // openMenu sets the flag again.
    restarted = false;
}

void GameUIController::hideUI() {
    ShowPromotion(0);
    for (const auto* o : {&_BTBackMM, &logo, &leaderboardButton, &logoUI, &startButton}) SetShown(*o, false);
    DisableButton(startButton);
}

void GameUIController::openContiune() {
    SetShown(contiune, true);
    // PlayerController::Die shrank the physics step along with the time scale, so the default is
    // put back before the offer's own scale is set.
    engine::Time::SetFixedDeltaTime(QuilloUtils::defaultTimescale);
    // At 0.001, one second of game time lasts 1000 real seconds, so the scene all but stands still
    // behind the offer.
    engine::Time::SetTimeScale(kOfferTimeScale);
    if (Spawner* spawner = Spawner::Instance()) spawner->stop();
    FloataraGameController::running = false;
}

void GameUIController::rewardedClicked() {
    if (launcher::AdsAll* ads = launcher::AdsAll::Instance()) ads->ShowVideo();
}

void GameUIController::openMenuWithInterstitial() {
    if (launcher::AdsAll* ads = launcher::AdsAll::Instance()) ads->ShowInterstitialNoDelay();
    openMenu();
}

void GameUIController::openMenu() {
    // Both statics must be set before the reload: restarted selects the results panel and
    // fastStart = false keeps init from starting a play.
    restarted = true;
    FloataraGameController::fastStart = false;
    ReloadScene();
    SetShown(_BTBackMM, true);
    ShowPromotion(1);
}

void GameUIController::contiuneGame() {
    // fastStart makes the reloaded scene skip the title, and contiuned makes startScore keep the
    // score and the section counters.
    FloataraGameController::fastStart = true;
    FloataraGameController::contiuned = true;
    // One continue per play: with rewarded false the next death goes to the results, and
    // PlayerController::openMenu then sets it back to true.
    FloataraGameController::rewarded = false;
    engine::Log::Info("contiuned");
    ReloadScene();
    SetShown(_BTBackMM, false);
    ShowPromotion(0);
}

void GameUIController::openTutorial() {
    // Without a spawner the count passed is 0. When the field gives no usable choice, nothing is
    // changed or reloaded.
    if (!ReadLevelSelect(debug,
                         static_cast<int>(Spawner::Instance() ? Spawner::Instance()->levels.size() : 0)))
        return;
    // A play begun from the level select gets no continue offer at its first death.
    FloataraGameController::rewarded = false;
    ReloadScene();
}

void GameUIController::BackMM() {
    ShowPromotion(0);
    engine::SceneManager::LoadScene(kBackScene);
}

void GameUIController::toggleMusic() {
    ToggleMusic(musicButton.get(), fading);
}

}  // namespace floatara
