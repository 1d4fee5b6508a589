#pragma once
// The play state machine of one level per stage: build, wait for the start, watch the stage for the
// goal or a death, book the try, show the result, then next, retry, continue or the map.

#include <vector>

#include "games/ballvornel/data/constant.h"
#include "games/ballvornel/play/game_logic_base.h"

namespace ballvornel {

class StageShape;

class GameLogicSeparated : public GameLogicBase {
public:
    enum class GameState {
        None = 0,
        Overview = 1,
        WaitingToStart = 2,
        Playing = 3,
        Clear = 4,
        Dead = 5,
        Result = 6,
        Interstitial = 7,
        RewardAdsContinue = 8,
        Continue = 9,
        Reset = 10,
        Map = 11
    };
    static constexpr int INTERSTITIAL_DURATION = 30;
    static constexpr float kHintDelay = 2;
    static constexpr float kResultDelay = 0.1f;
    static constexpr const char* kHint = "Swipe on Screen.";
    static constexpr const char* kMapScene = "Map2";
    static constexpr float kResultParticleDelay = 0.5f;

    void Setup(GameMain& gameMain, GameContent& gameContent, int level) override;
    void Tick() override;
    int GetLevel() const override { return level_; }
    void OnUpdatedEnvironment(int environmentId) override;

    void ChangeState(GameState next);
    void Reset(int beginningShapeIndex, bool bContinue);
    void OnNextClick();
    void OnRetryClick();
    void OnContinueClick();
    void OnMapClick() {}
    void OnLeftClick();
    void OnRightClick();
    void OnShapeChanged(StageShape* shape);
    void OnLand(int index, int num);
    bool ShouldDisplayInterstitial() const;
    bool IsOverInterstitialDuration() const;
    // The build holds the level map's scene.
    static bool MapAvailable();

    GameState State() const { return state_; }
    int TempLevel() const { return tempLevel_; }
    bool Cleared() const { return cleared_; }
    float WaitTime() const { return waitTime_; }

private:
    void EnterState(GameState state, GameState& followUp);
    void EnterClear();
    void EnterResult();
    void ShowUnlockConditionIfNeed();

    GameState state_ = GameState::None;
    GameMain* gameMain_ = nullptr;
    GameContent* gameContent_ = nullptr;
    int level_ = 1;
    int tempLevel_ = 0;
    bool startClicked_ = false;
    bool notification_ = false;
    bool cleared_ = false;
    float waitTime_ = 0;
    int tempScore_ = 0;
    std::vector<Constant::AchievementData> environmentList_;
    int environmentIndex_ = 0;
    bool canStart_ = false;
    float resultParticleAt_ = -1;  // unscaled time at which the result particle plays; -1 none
};

}  // namespace ballvornel
