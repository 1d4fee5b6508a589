/*
 * Creates the default mode once, keeps it inactive, and switches it on when a run is asked for.
 * While a mode is current, scoring, game over and video results are passed straight to it; with
 * none, they are dropped. Leaving a run clears the current mode, which is what allows the default
 * game to start again. Destruction undoes the screen change and gives up the instance.
 */
#include "games/swishbolt/rules/game_manager.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/render/screen.h"
#include "engine/resources/templates.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/event_system.h"
#include "games/swishbolt/rules/game_mode.h"
#include "games/swishbolt/rules/hoops_manager.h"
#include "games/swishbolt/rules/inventory_manager.h"
#include "games/swishbolt/screens/fps_counter.h"
#include "games/swishbolt/screens/ui_manager.h"
#include "games/swishbolt/services/ad_manager.h"
#include "games/swishbolt/util/prefs_x.h"
#include "launcher/services/ads_all.h"
#include "launcher/services/my_ads.h"

namespace swishbolt {
namespace {

engine::Ref<GameManager> g_normalInstance;

}  // namespace

GameManager* GameManager::NormalGameManagerInstance() {
    return g_normalInstance.get();
}

void GameManager::OnCreate() {
    Register();
}

void GameManager::Register() {
    ClaimInstance(engine::kNewestWins);
    // Always from the display's own size, so later visits never shrink it further.
    int width = static_cast<int>(std::floor(engine::Screen::WindowWidth() * kResolutionShare));
    // Fractions are cut off: a 1366 x 768 window gives 887.9 and 499.2, so 887 x 499.
    int height = static_cast<int>(std::floor(engine::Screen::WindowHeight() * kResolutionShare));
    engine::Screen::SetResolution(width, height, true);
    // Tells OnDestroy that there is a resolution to put back. A NormalGameManager skips this path,
    // so destroying one leaves the screen as it is.
    changedResolution_ = true;
    enableVibrations_ = PrefsX::GetBool(kVibrationsKey, true);
    engine::Input::SetMultiTouchEnabled(false);
    engine::Screen::SetTargetFrameRate(kTargetFrameRate);
}

void NormalGameManager::Register() {
    // Only the registration: no screen, frame-rate or input set-up.
    GameManager::RegisterInstances(this);
}

// Static and apart from the base Register, so that the override can claim the instance without
// running the screen set-up.
void GameManager::RegisterInstances(GameManager* manager) {
    manager->ClaimInstance(engine::kNewestWins);
    g_normalInstance = manager;
}

void GameManager::OnStart() {
    bestScore_ = engine::Prefs::GetInt(kBestKey, 0);
    if (UIManager* ui = UIManager::Instance()) ui->SetBestScore(bestScore_);
    if (!references.NormalGameModeTemplate) return;
    engine::Object* o =
        engine::Instantiate(*references.NormalGameModeTemplate, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    if (!o) return;
    // The mode waits on its inactive object until StartDefaultGame. Without a template this stays
    // null and StartDefaultGame returns without doing anything.
    normalGameMode_ = o->GetComponent<GameMode>();
    o->SetActive(false);
}

void GameManager::OnDestroy() {
    engine::Tweens::KillAll(false);
    if (changedResolution_)
        engine::Screen::SetResolution(engine::Screen::WindowWidth(), engine::Screen::WindowHeight(), false);
    ReleaseInstance();
    // The check matters when a newer manager has already taken the slot: destroying the older one
    // must not clear the newer one's registration.
    if (g_normalInstance.get() == this) g_normalInstance.reset();
}

void GameManager::StartDefaultGame() {
    // A mode already in play is never restarted from here; OnExitGameMode has to clear it first.
    if (currentGameMode_) return;
    GameMode* mode = normalGameMode_.get();
    if (!mode) return;
    CheckEnablePostProcess();
    mode->object().SetActive(true);
    // Set before InitMode and GameStart, so an event raised while they run already reaches this
    // mode.
    currentGameMode_ = mode;
    mode->InitMode();
    mode->GameStart();
}

// Unlike StartDefaultGame, this replaces whatever mode is current without ending it, and does not
// activate the mode's object. Null just leaves no mode in play.
void GameManager::SelectMode(GameMode* gameMode) {
    currentGameMode_ = gameMode;
    if (!gameMode) return;
    gameMode->InitMode();
    gameMode->GameStart();
}

void GameManager::TrySkinInNextGame(const std::string& id) {
    isTryingSkin_ = true;
    // The skin is chosen before the run starts, so the mode's set-up already finds it selected.
    if (InventoryManager* inventory = InventoryManager::Instance()) inventory->SelectTemporarySkin(id);
    StartDefaultGame();
}

void GameManager::GameStart() {
    if (GameMode* m = currentGameMode_.get()) m->GameStart();
}

void GameManager::OnBallEnterHoop(Ball* ball, Hoop* hoop, bool swish) {
    if (GameMode* m = currentGameMode_.get()) m->OnScoring(ball, hoop, swish);
}

void GameManager::GameOver() {
    if (GameMode* m = currentGameMode_.get()) m->GameOver();
}

void GameManager::GameExit() {
    if (GameMode* m = currentGameMode_.get()) m->GameExit();
}

void GameManager::OnAcceptRewardedVideo() {
    if (GameMode* m = currentGameMode_.get()) m->OnAcceptRewardedVideo();
}

void GameManager::OnDeclineRewardedVideo() {
    if (GameMode* m = currentGameMode_.get()) m->OnDeclineRewardedVideo();
}

void GameManager::OnFSCompleteGameExit() {
    GameExit();
}

void GameManager::OnExitGameMode() {
    // The callback may run after the scene is gone, so it holds a Ref and checks it instead of
    // capturing a bare this.
    engine::Ref<GameManager> self(this);
    AdManager::ShowInterstitial([self] {
        if (GameManager* m = self.get()) m->OnFSCompleteGameExit();
    });
    if (launcher::AdsAll* ads = launcher::AdsAll::Instance()) ads->ShowInterstitial();
    if (launcher::MyAds* panel = launcher::MyAds::Instance())
        panel->ShowDelay(launcher::MyAds::kShowMidleRight);
    if (GameMode* m = currentGameMode_.get()) {
        // DestroyMode runs while the mode is still current. Once the reference is cleared, a late
        // interstitial callback finds no mode and its GameExit does nothing.
        m->DestroyMode();
        currentGameMode_.reset();
    }
    // A hoop still resting after its removal would wait for a delay the screens are about to drop.
    if (HoopsManager* hoops = HoopsManager::Instance()) hoops->ReturnAll();
    if (isTryingSkin_) {
        // The saved skin has to be loaded before the home ball is refreshed, or the home screen
        // would go on showing the tried one.
        if (InventoryManager* inventory = InventoryManager::Instance()) inventory->LoadSelectedSkin();
        isTryingSkin_ = false;
        if (UIManager* ui = UIManager::Instance()) ui->UpdateHomeBall();
    }
}

bool GameManager::IsPointerOverUIObject(glm::vec2 mousePosition) const {
    return engine::ui::EventSystem::HitCount(mousePosition) > 0;
}

void GameManager::PauseAllElements() {
    engine::Time::SetTimeScale(0);
}
void GameManager::ResumeAllElements() {
    engine::Time::SetTimeScale(1);
}

void GameManager::CheckEnablePostProcess() {
    FPSCounter* counter = references.fpsCounter.get();
    // This only ever turns the effect off: 29 fps disables it, exactly 30 does not, and a later
    // good reading does not bring it back. With no counter the setting is left alone.
    if (counter && counter->GetCurrentFPS() < kPostProcessMinFps) enablePostProcess_ = false;
}

}  // namespace swishbolt
