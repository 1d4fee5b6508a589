/*
 * Runs endless-style play as a state machine in which one stage spans several shapes and landings
 * can carry the player into another level. Setup wires the buttons and enters Reset, which builds
 * stage and ball and leads on to WaitingToStart. From there Tick polls taps, timers and the stage,
 * and calls ChangeState when something is due. The stage reports back through OnShapeChanged and
 * OnLand. Setup has to run before Tick, since the pointers it stores are used unchecked.
 */
#include "games/ballvornel/play/game_logic_continuous.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/render/particles/particle_system.h"
#include "engine/time/time.h"
#include "games/ballvornel/ball/camera_control.h"
#include "games/ballvornel/ball/player_control.h"
#include "games/ballvornel/data/user_data_util.h"
#include "games/ballvornel/input/input_manager.h"
#include "games/ballvornel/level/stage_builder.h"
#include "games/ballvornel/play/game_content.h"
#include "games/ballvornel/play/game_logic_separated.h"
#include "games/ballvornel/play/game_main.h"
#include "games/ballvornel/play/play_steps.h"
#include "games/ballvornel/rules/ab_test.h"
#include "games/ballvornel/screens/hud.h"
#include "games/ballvornel/screens/idle_ui.h"
#include "games/ballvornel/screens/result_control.h"
#include "games/ballvornel/services/haptic_manager.h"
#include "games/ballvornel/services/ui_sound.h"
#include "games/ballvornel/stage/stage_continuous.h"
#include "games/ballvornel/stage/stage_shape.h"

namespace ballvornel {

// The level argument is ignored; Reset takes the level from the player data. Both button callbacks
// capture this object, so it has to outlive their use.
void GameLogicContinuous::Setup(GameMain& gameMain, GameContent& gameContent, int) {
    gameMain_ = &gameMain;
    gameContent_ = &gameContent;
    if (ResultControl* result = gameContent.resultControl.get())
        result->onClickContinue = [this] {
            // The state check drops continue taps outside the result screen, including a second
            // one after the first has moved the state on.
            if (state_ == GameState::Result) ChangeState(GameState::RewardAdsContinue);
        };
    // The tap only raises a flag. Tick reads it both while waiting to start and on the result
    // screen, which is why entering either state clears it.
    if (Hud* hud = gameContent.hud.get()) hud->onClickStart = [this] { startClicked_ = true; };
    ChangeState(GameState::Reset);
}

// Enters a state and then any state it asks for, in a loop instead of by recursion. Interstitial,
// for example, runs on through Reset to WaitingToStart within one call. Asking for the current
// state does nothing, so its entry work is not repeated.
void GameLogicContinuous::ChangeState(GameState next) {
    while (next != state_) {
        state_ = next;
        // Starting from the current state ends the loop unless EnterState picks a follow-up.
        GameState followUp = state_;
        EnterState(state_, followUp);
        next = followUp;
    }
}

void GameLogicContinuous::EnterState(GameState state, GameState& followUp) {
    GameContent& content = *gameContent_;
    switch (state) {
        case GameState::None:
        case GameState::NextLevel:
            break;
        case GameState::WaitingToStart:
            if (Hud* hud = content.hud.get()) hud->object().SetActive(true);
            play_steps::PresentShape(content, true);
            // Here waitTime_ counts down to the hint; in Clear and Dead it starts at 0 and counts
            // up.
            waitTime_ = kHintDelay;
            startClicked_ = false;
            notification_ = false;
            break;
        case GameState::Playing:
            cleared_ = false;
            play_steps::EnterPlaying(content, notification_);
            break;
        case GameState::Clear:
            EnterClear();
            break;
        case GameState::Dead:
            cleared_ = false;
            play_steps::EnterDead(content);
            waitTime_ = 0;
            break;
        case GameState::Result:
            EnterResult();
            break;
        case GameState::Interstitial:
            play_steps::BookInterstitial();
            followUp = GameState::Reset;
            break;
        case GameState::RewardAdsContinue:
            // Uses the score stored by EnterResult, so this state is only meaningful after Result.
            play_steps::BookRewardedContinue(tempScore_);
            followUp = GameState::Continue;
            break;
        case GameState::Continue: {
            // The shape index comes from the old stage and is read before Reset replaces it, so
            // play resumes at the shape where it ended.
            StageContinuous* stage = content.stageContinuous.get();
            Reset(stage ? stage->GetCurrentIndex() : 0);
            followUp = GameState::WaitingToStart;
            break;
        }
        case GameState::Reset:
            Reset(0);
            followUp = GameState::WaitingToStart;
            break;
    }
}

void GameLogicContinuous::EnterClear() {
    GameContent& content = *gameContent_;
    HapticManager::Play(HapticManager::Type::Success);
    StageContinuous* stage = content.stageContinuous.get();
    // The celebration takes level_ and the stage's shape count and goal position, with 0 and the
    // origin standing in when there is no stage.
    play_steps::CelebrateClear(content, level_, stage ? stage->GetShapeNum() : 0,
                               stage ? stage->GetGoalPosition() : glm::vec3(0));
    if (ABTest::IsFlagAndGoalShinyEnabled() && stage) stage->PlayGoalLight();
    cleared_ = true;
    // Progress moves to the next level here, before the result screen, so the following Reset
    // picks it up, capped at kLastLevel.
    UserDataUtil::SetCurrentLevel(level_ + 1, false);
    UserDataUtil::ClearCurrentGotCrystal();
    // This count is one of the inputs of ShouldDisplayInterstitial.
    UserDataUtil::IncrementLossesNum();
    waitTime_ = 0;
}

void GameLogicContinuous::EnterResult() {
    GameContent& content = *gameContent_;
    // Kept in a member because a rewarded continue needs the same score later.
    tempScore_ = play_steps::OpenResult(content, cleared_);
    // Drops taps made during play, which would otherwise skip the result screen.
    startClicked_ = false;
    ResultControl* result = content.resultControl.get();
    if (!result) return;
    StageContinuous* stage = content.stageContinuous.get();
    // Continuing is offered only when there is something to keep: a shape beyond the first or a
    // score above 0. Ending on shape 0 with score 0 hides it.
    bool showContinue = (stage && stage->GetCurrentIndex() > 0) || tempScore_ > 0;
    result->Show(cleared_, showContinue, false, 1, 1, 1, "", tempScore_, UserDataUtil::GetTempCrystalNum());
}

// Rebuilds everything for a run starting at the given shape: 0 for a fresh start, the old index
// for a continue. The old stage is switched off and destroyed before the new one is made.
void GameLogicContinuous::Reset(int beginningShapeIndex) {
    GameContent& content = *gameContent_;
    if (StageContinuous* old = content.stageContinuous.get()) {
        old->object().SetActive(false);
        if (StageBuilder* builder = content.stageBuilder.get()) builder->DestroyStage(&old->object());
    }
    level_ = std::min(UserDataUtil::GetCurrentLevel(), kLastLevel);
    engine::Object* stageObject = engine::Object::Create("stage");
    auto* stage = stageObject->AddComponent<StageContinuous>();
    // Stored before Setup runs, so a callback fired during it already finds the new stage in the
    // content.
    content.stageContinuous = stage;
    stage->Setup(
        level_, beginningShapeIndex, [this](StageShape* shape) { OnShapeChanged(shape); },
        [this](int level, int index, int num) { OnLand(level, index, num); });
    gameMain_->ReCreatePlayer(UserDataUtil::GetPlayerId());
    if (auto* camera = content.camaraControl.get()) camera->Reset();
    if (Hud* hud = content.hud.get()) {
        hud->Setup(level_, stage->GetMaterial(), UserDataUtil::GetCrystalNum(), UserDataUtil::GetScore());
        // The HUD has just been set up afresh, so a continued run has to restore the progress of
        // the shapes already passed.
        if (beginningShapeIndex > 0)
            hud->Progress(UserDataUtil::GetScore(), beginningShapeIndex, stage->GetShapeNum());
    }
    if (auto* idle = content.idleUI.get()) idle->Show();
    if (auto* goal = content.goalParticle.get()) {
        goal->Stop();
        goal->object().SetActive(false);
    }
    if (auto* input = content.inputManager.get()) input->Pause();
    if (auto* result = content.resultControl.get()) result->object().SetActive(false);
}

void GameLogicContinuous::Tick() {
    // A frame with the Escape press is skipped entirely: no timer advances and no state changes.
    if (engine::Input::GetKeyDown("Escape")) return;
    GameContent& content = *gameContent_;
    switch (state_) {
        case GameState::WaitingToStart:
            // Checked before the start tap, so on a frame with both the hint is triggered first.
            // notification_ keeps it to once per wait and tells EnterPlaying whether it was shown.
            if (!notification_ && waitTime_ <= 0) {
                if (Hud* hud = content.hud.get())
                    hud->PlayFadeinNotificationMessage(GameLogicSeparated::kHint);
                notification_ = true;
            }
            if (startClicked_) {
                ChangeState(GameState::Playing);
                break;
            }
            waitTime_ -= engine::Time::DeltaTime();
            break;
        case GameState::Playing: {
            StageContinuous* stage = content.stageContinuous.get();
            if (!stage) break;
            // The goal is tested before death, so a frame reporting both counts as a clear.
            if (stage->DetectedTouchingGoal())
                ChangeState(GameState::Clear);
            else if (stage->IsDead())
                ChangeState(GameState::Dead);
            break;
        }
        case GameState::Clear:
        case GameState::Dead:
            // The time is compared before this frame's delta is added, so the result opens on the
            // frame after the total passes kResultDelay.
            if (waitTime_ > kResultDelay) {
                ChangeState(GameState::Result);
                break;
            }
            waitTime_ += engine::Time::DeltaTime();
            break;
        case GameState::Result: {
            ResultControl* result = content.resultControl.get();
            // Taps during the result animation are thrown away, so it cannot be skipped and no old
            // tap fires when it ends.
            if (result && result->IsPlaying()) {
                startClicked_ = false;
            } else if (startClicked_) {
                // Both choices end in WaitingToStart on a new stage, as Interstitial itself leads
                // to Reset.
                ChangeState(ShouldDisplayInterstitial() ? GameState::Interstitial : GameState::Reset);
            }
            break;
        }
        // Reset, Continue and the two ad states never last until a Tick, because ChangeState
        // passes through them in one call.
        default:
            break;
    }
}

void GameLogicContinuous::OnShapeChanged(StageShape* shape) {
    // A null shape clears the input target, so input does not keep pointing at an earlier one.
    if (auto* input = gameContent_->inputManager.get())
        input->SetTargetShape(shape ? &shape->transform() : nullptr);
}

// Scores a landing and notices when it belongs to another level. With 12 saved, landing on level
// 13 sets the HUD up for 13, saves 13 as current and clears the collected gems; landing on 12 only
// advances the progress.
void GameLogicContinuous::OnLand(int level, int index, int num) {
    GameContent& content = *gameContent_;
    int step = play_steps::ScoreStep(level);
    // Added before the HUD update, so the score shown there includes this step.
    UserDataUtil::AddScore(step);
    HapticManager::Play(HapticManager::Type::Midium);
    UiSound::Land();
    // Worked out before the saved level is overwritten below, since both the HUD choice and the
    // save depend on it.
    bool newLevel = level != UserDataUtil::GetCurrentLevel();
    if (Hud* hud = content.hud.get()) {
        StageContinuous* stage = content.stageContinuous.get();
        if (!newLevel)
            hud->Progress(UserDataUtil::GetScore(), index, num);
        else
            hud->Setup(level, stage ? stage->GetMaterial() : "", UserDataUtil::GetCrystalNum(),
                       UserDataUtil::GetScore());
        hud->PlayGetScoreTextAnimation(play_steps::BallPosition(content) + glm::vec3(0, 1, 0), step);
    }
    if (newLevel) {
        UserDataUtil::SetCurrentLevel(level, false);
        UserDataUtil::ClearCurrentGotCrystal();
        UserDataUtil::Save();
    }
}

// Any one reason is enough: a count of 3 or more, no completed ad on record (0), or
// INTERSTITIAL_DURATION passed since the last one. With a count of 2 and a recent ad, the answer
// is no. The duration is added to a Unix timestamp, so it must use the same unit.
bool GameLogicContinuous::ShouldDisplayInterstitial() const {
    long long last = UserDataUtil::GetLastAdsCompletedAt();
    return UserDataUtil::GetLossesNum() > 2 || last == 0 ||
           UserDataUtil::UnixTimestamp() >= last + INTERSTITIAL_DURATION;
}

}  // namespace ballvornel
