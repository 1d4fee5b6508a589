/*
 * Runs one level per stage as a state machine. Setup wires the screen buttons to this object and
 * enters Reset, which builds the stage and the ball; Tick then polls flags, timers and the stage
 * and moves on through ChangeState. The result buttons act only in the Result state, and the start
 * button merely raises a flag for Tick. level_ is the level to build next and moves on at a clear,
 * while tempLevel_ stays on the level being played until the next Reset.
 */
#include "games/ballvornel/play/game_logic_separated.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/render/particles/particle_system.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "games/ballvornel/ball/camera_control.h"
#include "games/ballvornel/ball/player_control.h"
#include "games/ballvornel/data/achievement_util.h"
#include "games/ballvornel/data/user_data_util.h"
#include "games/ballvornel/input/input_manager.h"
#include "games/ballvornel/level/stage_builder.h"
#include "games/ballvornel/play/game_content.h"
#include "games/ballvornel/play/game_main.h"
#include "games/ballvornel/play/play_steps.h"
#include "games/ballvornel/rules/ab_test.h"
#include "games/ballvornel/screens/hud.h"
#include "games/ballvornel/screens/idle_ui.h"
#include "games/ballvornel/screens/result_control.h"
#include "games/ballvornel/services/haptic_manager.h"
#include "games/ballvornel/services/ui_sound.h"
#include "games/ballvornel/stage/stage.h"
#include "games/ballvornel/stage/stage_shape.h"

namespace ballvornel {

namespace {

constexpr int kLastLevel = 999;
using play_steps::BallPosition;
using play_steps::ScoreStep;

}  // namespace

// Looks up the same scene name that the Map state loads, so both places must choose it by the same
// flag. A negative index means the scene is not in the list.
bool GameLogicSeparated::MapAvailable() {
    return engine::SceneList::IndexOf(ABTest::IsMap2Enabled() ? kMapScene : "Map") >= 0;
}

void GameLogicSeparated::Setup(GameMain& gameMain, GameContent& gameContent, int level) {
    gameMain_ = &gameMain;
    gameContent_ = &gameContent;
    level_ = level;
    // A build without the level map keeps its map buttons hidden rather than leaving play for nothing.
    bool map = MapAvailable();
    if (!map) engine::Log::Warning("The level map is not in this build; its buttons are hidden");
    if (ResultControl* result = gameContent.resultControl.get()) {
        if (auto* canvas = result->object().GetComponentInParent<engine::ui::Canvas>(true)) {
            bool throughCamera = ABTest::IsPositiveDeath() || ABTest::IsNewScoreLogic();
            canvas->SetRenderMode(throughCamera ? engine::ui::RenderMode::ScreenSpaceCamera
                                                : engine::ui::RenderMode::ScreenSpaceOverlay);
        }
        result->onClickContinue = [this] { OnContinueClick(); };
        result->onClickNext = [this] { OnNextClick(); };
        result->onClickRetry = [this] { OnRetryClick(); };
        result->onClickMap = [this] {
            if (state_ == GameState::Result && MapAvailable()) ChangeState(GameState::Map);
        };
        result->SetMapAvailable(map);
    }
    if (IdleUI* idle = gameContent.idleUI.get()) {
        idle->onClickLeft = [this] { OnLeftClick(); };
        idle->onClickRight = [this] { OnRightClick(); };
        idle->onClickMap = [this] {
            if (state_ == GameState::WaitingToStart && MapAvailable()) ChangeState(GameState::Map);
        };
        idle->SetMapAvailable(map);
    }
    // The click is only recorded; Tick uses it to cut the overview short or to begin play.
    // WaitingToStart clears it on entry, so a press that ends the overview does not also start the
    // ball.
    if (Hud* hud = gameContent.hud.get()) hud->onClickStart = [this] { startClicked_ = true; };
    environmentList_ = Constant::GetEnvironmentDataList();
    environmentIndex_ = 0;
    // Comes last, because the states entered from here already use the content, the level and the
    // environment list set above.
    ChangeState(GameState::Reset);
}

// followUp starts equal to the entered state, so the loop ends unless EnterState names another. At
// level 3 one call with Reset runs Reset, Overview and WaitingToStart, since the overview needs
// level 6 or more. Asking for the current state does nothing, so its entry steps are not repeated.
void GameLogicSeparated::ChangeState(GameState next) {
    while (next != state_) {
        state_ = next;
        GameState followUp = state_;
        EnterState(state_, followUp);
        next = followUp;
    }
}

void GameLogicSeparated::EnterState(GameState state, GameState& followUp) {
    GameContent& content = *gameContent_;
    switch (state) {
        case GameState::None:
            break;
        case GameState::Overview:
            if (ABTest::IsOverviewOfLevelEnabled() && level_ >= 6 && content.stage.get()) {
                startClicked_ = false;
                if (auto* camera = content.camaraControl.get())
                    camera->PlayOverview(BallPosition(content), *content.stage.get());
            } else {
                followUp = GameState::WaitingToStart;
            }
            break;
        case GameState::WaitingToStart:
            if (Hud* hud = content.hud.get()) hud->object().SetActive(true);
            play_steps::PresentShape(content, true);
            ShowUnlockConditionIfNeed();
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
            engine::Log::Info("Show Interstitial");
            play_steps::BookInterstitial();
            followUp = GameState::Reset;
            break;
        case GameState::RewardAdsContinue:
            // After a death OpenResult has set the score to zero; the copy in tempScore_ puts it
            // back before Reset hands the score to the HUD.
            play_steps::BookRewardedContinue(tempScore_);
            followUp = GameState::Continue;
            break;
        case GameState::Continue: {
            Stage* stage = content.stage.get();
            // The index is read from the old stage before Reset destroys it. A death at shape 7
            // rebuilds the same level starting from shape 7.
            Reset(stage ? stage->GetCurrentIndex() : 0, true);
            followUp = GameState::WaitingToStart;
            break;
        }
        case GameState::Reset:
            Reset(0, false);
            followUp = GameState::Overview;
            break;
        case GameState::Map:
            engine::SceneManager::LoadScene(ABTest::IsMap2Enabled() ? kMapScene : "Map");
            break;
    }
}

// The celebration runs first because it scores with the level just played. Clearing level 5 then
// raises level_ to 6 while tempLevel_ stays 5, so the result screen and a retry still refer to the
// finished level.
void GameLogicSeparated::EnterClear() {
    GameContent& content = *gameContent_;
    Stage* stage = content.stage.get();
    play_steps::CelebrateClear(content, level_, stage ? stage->GetShapeNum() : 0,
                               stage ? stage->GetGoalPosition() : glm::vec3(0));
    if (ABTest::IsFlagAndGoalShinyEnabled() && stage) stage->PlayGoalLight();
    cleared_ = true;
    level_ = level_ + 1;
    engine::Prefs::SetInt(UserDataUtil::kLevelKey, level_);
    UserDataUtil::SetCurrentLevel(level_, false);
    UserDataUtil::ClearCurrentGotCrystal();
    // This counter rises on a clear as well as on a death, so it counts finished tries since the
    // last ad booking.
    UserDataUtil::IncrementLossesNum();
    if (ABTest::AnyMap()) UserDataUtil::FixTempUserLevelData();
    waitTime_ = 0;
}

void GameLogicSeparated::EnterResult() {
    GameContent& content = *gameContent_;
    // Has to precede Show: it returns the score as it stood before a death resets it, and it
    // switches on the result object.
    tempScore_ = play_steps::OpenResult(content, cleared_);
    startClicked_ = false;
    ResultControl* result = content.resultControl.get();
    Stage* stage = content.stage.get();
    int n = stage ? stage->GetShapeNum() : 0;
    int progress = cleared_ ? n : (stage ? stage->GetCurrentIndex() : 0);
    // The limit lets 999 be the last next level. The saved current level must also have reached
    // the next one, so a death does not by itself rule the button out.
    bool next = ABTest::IsMapEnabled() ? tempLevel_ + 1 <= Constant::MAX_LEVEL_MAP : tempLevel_ + 1 < 1000;
    next = next && UserDataUtil::GetCurrentLevel() >= tempLevel_ + 1;
    bool showContinue = true;
    if (!ABTest::AnyMap()) {
        // Without a map, continue is offered only once a shape has been passed or points scored;
        // otherwise it would resume at the very start.
        showContinue = (stage && stage->GetCurrentIndex() > 0) || tempScore_ > 0;
        next = false;
    }
    if (result)
        result->Show(cleared_, showContinue, next, tempLevel_, progress, n, stage ? stage->GetMaterial() : "",
                     tempScore_, UserDataUtil::GetTempCrystalNum());
    if (ABTest::IsPositiveDeath()) {
        resultParticleAt_ = engine::Time::UnscaledTime() + kResultParticleDelay;
        if (Hud* hud = content.hud.get()) {
            hud->SetStartButtonEnabled(false);
            hud->object().SetActive(false);
        }
    }
    if (ABTest::IsNewScoreLogic())
        if (Hud* hud = content.hud.get()) {
            hud->ReflectBestScore(UserDataUtil::GetBestScore());
            hud->SetStartButtonEnabled(false);
        }
}

// Replaces the stage first, then the ball, then fits camera, HUD and input to them. bContinue
// marks a resumed try, which keeps the temporary level data instead of preparing it afresh.
void GameLogicSeparated::Reset(int beginningShapeIndex, bool bContinue) {
    GameContent& content = *gameContent_;
    StageBuilder* builder = content.stageBuilder.get();
    if (Stage* old = content.stage.get()) {
        old->object().SetActive(false);
        if (builder) builder->DestroyStage(&old->object());
    }
    // Cleared before the build, so a missing builder or a failed build leaves null, which the
    // later steps test for, and not the destroyed stage.
    content.stage = nullptr;
    // Clearing level 999 without the map raises level_ to 1000; the clamp brings it back to 999,
    // so the last level repeats.
    level_ = std::clamp(level_, Constant::MIN_LEVEL,
                        ABTest::IsMapEnabled() ? Constant::MAX_LEVEL_MAP : kLastLevel);
    tempLevel_ = level_;
    if (ABTest::AnyMap() && !bContinue) UserDataUtil::PrepareTempUserLevelData(level_);
    int environment = UserDataUtil::GetEnvironmentId();
    std::string type = environment == 1 ? StageBuilder::GetMaterialType(level_)
                                        : "Environment" + std::to_string(environment);
    if (builder) {
        // Both callbacks capture this object, so it has to outlive the stage's use of them.
        engine::Object* built = builder->Build(
            level_, beginningShapeIndex, ABTest::IsOverviewOfLevelEnabled(), type,
            [this](StageShape* shape) { OnShapeChanged(shape); },
            [this](int index, int num) { OnLand(index, num); });
        if (built) content.stage = built->GetComponent<Stage>();
    }
    if (auto* camera = content.camaraControl.get()) {
        if (environment > 1)
            camera->SetEnvironment(environment);
        else
            camera->SetPattern(type);
    }
    // The new stage has to be in content by now, because ReCreatePlayer hands the ball to it. The
    // camera reset follows because ReCreatePlayer also sets the camera up for that ball.
    gameMain_->ReCreatePlayer(UserDataUtil::GetPlayerId());
    if (auto* camera = content.camaraControl.get()) camera->Reset();
    Stage* stage = content.stage.get();
    int gems = ABTest::AnyMap() ? UserDataUtil::GetTempCrystalNum() : UserDataUtil::GetCrystalNum();
    if (Hud* hud = content.hud.get()) {
        hud->Setup(level_, stage ? stage->GetMaterial() : type, gems, UserDataUtil::GetScore());
        if (beginningShapeIndex > 0 && stage)
            hud->Progress(UserDataUtil::GetScore(), stage->GetCurrentIndex(), stage->GetShapeNum());
    }
    if (auto* idle = content.idleUI.get()) idle->Show();
    if (auto* goal = content.goalParticle.get()) {
        goal->Stop();
        goal->object().SetActive(false);
    }
    // Disarms a pending result particle, so a quick retry is not followed by it in the new try.
    resultParticleAt_ = -1;
    if (ABTest::IsPositiveDeath())
        if (auto* particle = content.resultParticle.get()) {
            particle->Stop();
            particle->object().SetActive(false);
        }
    if (auto* input = content.inputManager.get()) input->Pause();
    if (auto* result = content.resultControl.get()) result->object().SetActive(false);
}

void GameLogicSeparated::Tick() {
    if (engine::Input::GetKeyDown("Escape")) return;
    GameContent& content = *gameContent_;
    if (resultParticleAt_ >= 0 && engine::Time::UnscaledTime() >= resultParticleAt_) {
        resultParticleAt_ = -1;
        if (auto* particle = content.resultParticle.get()) {
            particle->transform().SetPosition(BallPosition(content) + glm::vec3(0, 1, 0));
            particle->object().SetActive(true);
            particle->Play();
        }
    }
    switch (state_) {
        case GameState::Overview: {
            CameraControl* camera = content.camaraControl.get();
            // Done before the finished test, so a click can end the overview within this frame.
            // With no camera there is nothing to wait for.
            if (startClicked_ && camera) camera->ForceFinishOverview();
            if (!camera || camera->IsOverviewFinished()) {
                if (Stage* stage = content.stage.get()) stage->ActivateCurrentShapeAndDeactivateOthers();
                ChangeState(GameState::WaitingToStart);
            }
            break;
        }
        case GameState::WaitingToStart:
            // waitTime_ runs down from kHintDelay, but only while canStart_ is set; notification_
            // keeps the hint to one showing per wait.
            if (!notification_ && waitTime_ <= 0) {
                if (Hud* hud = content.hud.get()) hud->PlayFadeinNotificationMessage(kHint);
                notification_ = true;
            }
            if (canStart_) {
                if (startClicked_ && content.stage.get()) {
                    ChangeState(GameState::Playing);
                    break;
                }
                waitTime_ -= engine::Time::DeltaTime();
            } else {
                // Presses on a locked environment are dropped, so that switching to an open one
                // does not start play by itself.
                startClicked_ = false;
            }
            break;
        case GameState::Playing: {
            Stage* stage = content.stage.get();
            if (!stage) break;
            // The goal is tested first, so touching it and dying in the same frame counts as a
            // clear.
            if (stage->DetectedTouchingGoal())
                ChangeState(GameState::Clear);
            else if (stage->IsDead())
                ChangeState(GameState::Dead);
            break;
        }
        case GameState::Clear:
        case GameState::Dead:
            // Here waitTime_ counts up from 0, and the test comes before the addition. With frames
            // of 0.03 it reaches 0.12 on the fourth tick, and the fifth opens the result.
            if (waitTime_ > kResultDelay) {
                ChangeState(GameState::Result);
                break;
            }
            waitTime_ += engine::Time::DeltaTime();
            break;
        default:
            break;
    }
}

void GameLogicSeparated::OnNextClick() {
    if (state_ != GameState::Result) return;
    // Without a map, level_ already moved on at the clear. With one, next can also be offered
    // after a death, when level_ has not moved, so it is taken from the level played.
    if (ABTest::AnyMap()) level_ = tempLevel_ + 1;
    ChangeState(ShouldDisplayInterstitial() ? GameState::Interstitial : GameState::Reset);
}

void GameLogicSeparated::OnRetryClick() {
    if (state_ != GameState::Result) return;
    // Undoes the step made by EnterClear: after clearing level 5, level_ goes from 6 back to 5. It
    // must precede ShouldDisplayInterstitial, which reads level_.
    level_ = tempLevel_;
    ChangeState(ShouldDisplayInterstitial() ? GameState::Interstitial : GameState::Reset);
}

void GameLogicSeparated::OnContinueClick() {
    // Only after a death: a video paid out elsewhere, or after a clear, changes nothing.
    if (state_ != GameState::Result || cleared_) return;
    ChangeState(GameState::RewardAdsContinue);
}

void GameLogicSeparated::OnShapeChanged(StageShape* shape) {
    if (auto* input = gameContent_->inputManager.get())
        input->SetTargetShape(shape ? &shape->transform() : nullptr);
}

void GameLogicSeparated::OnLand(int index, int num) {
    GameContent& content = *gameContent_;
    int step = ScoreStep(level_);
    UserDataUtil::AddScore(step);
    HapticManager::Play(HapticManager::Type::Midium);
    UiSound::Land();
    if (Hud* hud = content.hud.get()) {
        hud->Progress(UserDataUtil::GetScore(), index, num);
        hud->PlayGetScoreTextAnimation(BallPosition(content) + glm::vec3(0, 1, 0), step);
    }
}

// Reads level_ as the click handlers left it. Under the first flag, going on after clearing level
// 4 gives 5 and returns true, while going on after level 5 gives 6 and returns false. The second
// flag applies that rule above level 20 and the time rule up to 20. With neither flag, three
// finished tries or the time rule is enough.
bool GameLogicSeparated::ShouldDisplayInterstitial() const {
    if (ABTest::IsIntrAdsFreq1()) return cleared_ && level_ % 2 == 1;
    if (ABTest::IsIntrAdsFreq2()) {
        if (level_ > 20) return level_ % 2 == 1 && cleared_;
        return IsOverInterstitialDuration();
    }
    return UserDataUtil::GetLossesNum() > 2 || IsOverInterstitialDuration();
}

// A stamp of 0 never passes. With a stamp of 1000 the result is true from 1030 on.
bool GameLogicSeparated::IsOverInterstitialDuration() const {
    long long last = UserDataUtil::GetLastAdsCompletedAt();
    return last != 0 && UserDataUtil::UnixTimestamp() >= last + INTERSTITIAL_DURATION;
}

void GameLogicSeparated::OnUpdatedEnvironment(int environmentId) {
    // Reached from GameMain::SetEnvironment, so the index also follows a change not made with the
    // arrows. An id missing from the list leaves the index alone.
    for (size_t i = 0; i < environmentList_.size(); ++i)
        if (environmentList_[i].itemId == environmentId) {
            environmentIndex_ = static_cast<int>(i);
            break;
        }
    ShowUnlockConditionIfNeed();
}

void GameLogicSeparated::OnLeftClick() {
    if (!ABTest::IsNewSkin() || environmentList_.empty()) return;
    int count = static_cast<int>(environmentList_.size());
    // Adding count keeps the left operand from going negative: at index 0 of 4, (0 - 1 + 4) % 4
    // gives 3, the last entry.
    environmentIndex_ = (environmentIndex_ - 1 + count) % count;
    if (GameMain* game = GameMain::Instance())
        game->SetEnvironment(environmentList_[environmentIndex_].itemId);
    ShowUnlockConditionIfNeed();
}

void GameLogicSeparated::OnRightClick() {
    if (!ABTest::IsNewSkin() || environmentList_.empty()) return;
    int count = static_cast<int>(environmentList_.size());
    environmentIndex_ = (environmentIndex_ + 1) % count;
    if (GameMain* game = GameMain::Instance())
        game->SetEnvironment(environmentList_[environmentIndex_].itemId);
    ShowUnlockConditionIfNeed();
}

// Sets canStart_, the gate Tick tests before play. A locked environment can be looked at, but only
// a cleared one is stored as the player's environment.
void GameLogicSeparated::ShowUnlockConditionIfNeed() {
    if (!ABTest::IsNewSkin() || environmentList_.empty()) {
        canStart_ = true;
        return;
    }
    const Constant::AchievementData& row = environmentList_[environmentIndex_];
    IdleUI* idle = gameContent_->idleUI.get();
    if (UserDataUtil::GetUserAchievement(row.id).bClear) {
        canStart_ = true;
        if (idle) idle->HideUnlockCondition();
        UserDataUtil::SetEnvironmentId(row.itemId);
    } else {
        canStart_ = false;
        if (Hud* hud = gameContent_->hud.get()) hud->PlayFadeoutNotificationMessage();
        if (idle)
            idle->ShowUnlockCondition(AchievementUtil::GetDescription(row.id),
                                      AchievementUtil::GetProgressRate(row.id));
    }
}

}  // namespace ballvornel
