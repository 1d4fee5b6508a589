#pragma once
// The play logic of the endless column: one continuous stage through all levels, a level reached by
// landing on its first shape, and the result screen only after a death or at the column's end, left
// with the start button. Selected by ABTest::IsContinuousLevelEnabled.

#include "games/ballvornel/play/game_logic_base.h"

namespace ballvornel {

class StageShape;

class GameLogicContinuous : public GameLogicBase {
public:
    enum class GameState {
        None = 0,
        WaitingToStart = 1,
        Playing = 2,
        NextLevel = 3,
        Clear = 4,
        Dead = 5,
        Result = 6,
        Interstitial = 7,
        RewardAdsContinue = 8,
        Continue = 9,
        Reset = 10
    };
    static constexpr int INTERSTITIAL_DURATION = 30;
    static constexpr float kHintDelay = 2;
    static constexpr float kResultDelay = 0.1f;
    static constexpr int kLastLevel = 999;

    void Setup(GameMain& gameMain, GameContent& gameContent, int level) override;
    void Tick() override;
    int GetLevel() const override { return level_; }
    void OnUpdatedEnvironment(int) override {}

    void ChangeState(GameState next);
    void Reset(int beginningShapeIndex);
    void OnShapeChanged(StageShape* shape);
    void OnLand(int level, int index, int num);
    bool ShouldDisplayInterstitial() const;

    GameState State() const { return state_; }
    bool Cleared() const { return cleared_; }

private:
    void EnterState(GameState state, GameState& followUp);
    void EnterClear();
    void EnterResult();

    GameState state_ = GameState::None;
    GameMain* gameMain_ = nullptr;
    GameContent* gameContent_ = nullptr;
    int level_ = 1;
    bool startClicked_ = false;
    bool notification_ = false;
    bool cleared_ = false;
    float waitTime_ = 0;
    int tempScore_ = 0;
};

}  // namespace ballvornel
