#pragma once
// The one continue per play, bought with a rewarded video. At game over, when a video can be shown
// and the play has a continue left, a countdown of continueCountdownDuration runs while the offer
// shows; accepting asks the launcher's facade for the video, whose reward reaches Continue through
// the launcher's dispatch one frame end after it pays out. A continue clears the game over and raises
// onContinue (the snake relaunches where it died). When no offer is possible, when the countdown
// runs out or is stopped, or when a load ends during it, the game over is confirmed
// (onGameOverConfirmed), which the rate prompt and the ad pacing take as their moment.
//
// Without an AdsManager in the scene the offer needs no video: accepting continues at once. Without
// the launcher's facade there is no video, so no offer (logged). A continue that arrives outside game
// over (a late reward after a restart) is ignored, logged.

#include "engine/core/event.h"
#include "engine/core/single_instance.h"
#include "games/coilrun/framework/game/game_behaviour.h"

namespace coilrun::GameFramework::SimpleGame {

class ContinueManager : public engine::SingleInstance<ContinueManager, GameBehaviour> {
public:
    static inline engine::Event<> onContinue;
    static inline engine::Event<bool> onContinueCountdownToggle;  // the countdown is running
    static inline engine::Event<> onGameOverConfirmed;

    int maxContinueByPlay = 1;
    float continueCountdownDuration = 5;  // seconds

    bool CountdownInProgress() const { return continueCountdownInProgress_; }
    float CountdownRemainingTime() const { return continueCountdownRemainingTime_; }
    int ContinueUsedThisPlay() const { return continueUsedThisPlay_; }
    bool CanContinue() const;

    // The launcher's reward dispatch calls it on this scene's instance.
    void Continue();
    // The player takes the offer (the continue button); nothing unless the countdown runs.
    void AskForContinue();
    // The player turns the offer down: a running countdown ends as if it had run out.
    void StopCountdown();
    // A rewarded video's result: paid out continues, anything else confirms the game over.
    void OnRewardedAdEnd(bool success);

    void OnUpdate() override;

protected:
    void OnGameOver() override;
    void OnLoadGame() override;
    void OnLoadGameEnd() override;
    void OnSetUp() override;
    void OnTearDown() override;

private:
    // Clears a running countdown and raises the toggle notice; false when none ran.
    bool EndCountdown();
    void Confirm() { onGameOverConfirmed.Invoke(); }

    bool continueCountdownInProgress_ = false;
    float continueCountdownRemainingTime_ = 0;
    int continueUsedThisPlay_ = 0;
};

}  // namespace coilrun::GameFramework::SimpleGame
