/*
 * Holds the home, game and finish states and passes the rotation input to GameMgr. OnStart enters
 * home through InitGame, the first HandleDelta after that moves to game, and FinishGame moves to
 * finish, which lasts until InitGame runs again. An empty GameMgr or UIMgr reference is skipped,
 * and the state still changes.
 */
#include "games/twistpath/play/game_system.h"

#include "engine/core/object.h"
#include "engine/platform/game_services.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "games/twistpath/play/game_mgr.h"
#include "games/twistpath/screens/ui_mgr.h"

namespace twistpath {

void GameSystem::Wire(GameMgr* gameMgr, UIMgr* uiMgr) {
    gameMgr_ = gameMgr;
    uiMgr_ = uiMgr;
}

GameSystem* GameSystem::Find() {
    engine::Object* object = engine::FindWithTag(kTag);
    return object ? object->GetComponent<GameSystem>() : nullptr;
}

void GameSystem::OnCreate() {
    engine::Screen::SetTargetFrameRate(kFrameRate);
    engine::Time::SetTimeScale(1);  // whatever the last scene left
}

void GameSystem::OnStart() {
    InitGame(false);
    engine::GameServices::SignIn([](bool) {});
}

void GameSystem::InitGame(bool /*isContinue*/) {
    gameState_ = GameState::home;
    if (GameMgr* mgr = gameMgr_.get()) mgr->Init();
    if (UIMgr* ui = uiMgr_.get()) {
        ui->ShowStartMenu();
        ui->ToggleSettingsButton(1);
    }
}

void GameSystem::HandleDelta(float delta) {
    if (gameState_ == GameState::home) {
        gameState_ = GameState::game;
        if (UIMgr* ui = uiMgr_.get()) ui->ShowGameMenu();
    }
    // Sent on in the finish state too; GameMgr ignores the turn while it is inactive.
    if (GameMgr* mgr = gameMgr_.get()) mgr->HandleDelta(delta);
}

void GameSystem::FinishGame(bool /*isSuccess*/) {
    // A repeated call does not show the finish menu again.
    if (gameState_ == GameState::finish) return;
    if (UIMgr* ui = uiMgr_.get()) ui->ShowFinishMenu();
    gameState_ = GameState::finish;
}

}  // namespace twistpath
