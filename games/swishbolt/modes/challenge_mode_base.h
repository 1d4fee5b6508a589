#pragma once
// What every challenge mode shares: the run's flags, the ball and the shared net collider on it, the
// hoop cycle (a hoop slides in on the side of play and slides out after a basket), the side of play
// with its inner wall, the one continue per run, and the end of a run through the challenge manager.
// A mode object lives for one run; its own delays target it, so DestroyMode drops every one of them.

#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "games/swishbolt/rules/game_mode.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace swishbolt {

struct BallParameters;
class SwishboltChallenge;
class UIManager;
class Walls;

class ChallengeModeBase : public GameMode {
public:
    static constexpr int DIRECTION_LEFT = -1;
    static constexpr int DIRECTION_RIGHT = 1;
    static constexpr float kLaunchDelay = 0.2f;
    static constexpr float kNextHoopDelay = 0.3f;
    static constexpr float kQuitDelay = 0.5f;
    static constexpr float kHoopStartX = 8.5f;
    static constexpr float kHoopInX = 4.5f;
    static constexpr float kHoopOutX = 11.0f;
    static constexpr float kSlideInSeconds = 0.5f;
    static constexpr glm::vec3 kScorePlusPosition{0.0f, 4.6f, 0.0f};

    // Added operations of the modes.
    virtual void CreateHoop() = 0;
    virtual void RemoveHoop(Hoop* hoop);
    virtual void SetDirection(int d);
    void ChangeDirection();
    void SetScore(int s);

    int Direction() const { return direction_; }
    Ball* CurrentBall() const { return currentBall_.get(); }
    Hoop* CurrentHoop() const { return currentHoop_.get(); }
    int Score() const { return score_; }
    bool HasGameStarted() const { return hasGameStarted_; }
    bool IsGameOver() const { return isGameOver_; }
    bool IsOvertime() const { return isOvertime_; }
    bool IsAskingRewardedVideo() const { return isAskingRewardedVideo_; }
    const BallParameters* CurrentBallParameters() const { return currentBallParameters_.get(); }

protected:
    static SwishboltChallenge* Challenge();
    static UIManager* Screens();
    // A press of the primary pointer this frame that is not on a control of the screens.
    static bool TappedThisFrame();
    // The player's selected skin, or the running challenge's special ball when it has one and
    // useSpecialBall is set.
    static std::shared_ptr<BallParameters> ChooseBall(bool useSpecialBall);
    // The challenge gets the points (which may end the run at once).
    static void Credit(int points);

    // The mode's walls; the side of play switches them.
    virtual Walls* ModeWalls() const = 0;

    // Delays of this run: they stop with a pause and are dropped when the mode goes.
    engine::Tween After(float seconds, std::function<void()> callback);
    // The next hoop, kNextHoopDelay from now; a pending one is replaced.
    void ScheduleNextHoop();

    // A ball from the run's ball record, facing the side of play, with the net collider on it.
    Ball* MakeBall(const glm::vec3& position, const glm::quat& rotation, engine::Object* parent = nullptr);
    void AttachNetCollider(Ball* ball);
    void DetachNetCollider();
    // Detaches the net collider first when the ball holds it.
    void DestroyBall(Ball* ball);
    void DestroyCurrentBall();
    void StopBurns(Ball* ball);
    // The ball leaves play: after 0.5 s it shrinks away in 0.2 s, then `then` runs and it is destroyed.
    void RetireBall(Ball* ball, std::function<void()> then);

    // The next free hoop of the side of play, active and reset, with the net collider; none (logged,
    // retried next frame) when every hoop of that side is out.
    Hoop* TakeHoop();
    // Puts the hoop at its start point beyond the screen edge of the side of play, with the net
    // collider and its colliders on, as the current hoop.
    void PlaceHoop(Hoop* hoop, float startY);
    // PlaceHoop, then the slide to targetX in 0.5 s with an out-back ease.
    engine::Tween SlideHoopIn(Hoop* hoop, float startY, float targetX);
    // A hoop of the side of play, its hinge off, slides in from a height in [startMinY, startMaxY]; while
    // it is still the current hoop it then rides between lowY and highY, the ride kept in *ride (a
    // member of this mode).
    void SlideInRidingHoop(float startMinY, float startMaxY, float lowY, float highY, engine::Tween* ride);
    // Ends the ride and a slide-in still under way: a hoop scored while sliding in must not start riding
    // on its way out.
    static void StopRiding(Hoop* hoop, engine::Tween& ride);
    // The main camera of the screens, or the scene's.
    static engine::Transform* CameraTransform();
    // The hoop slides out on its side and goes back to its pool; onSlidOut runs when it has left the
    // court.
    void RemoveHoopAway(Hoop* hoop, std::function<void()> onSlidOut = {});
    // The wall on `wallSide` stands; the ball pushes toward `pushSide`.
    void ApplySide(int wallSide, int pushSide);
    void ShowTimerBar(bool shown);

    // Marks the run started and tells the screens; false when it already was.
    bool BeginRun();
    // The start of a run of a one-shot-per-ball mode: no ball, no chain, no timer bar, score 0, play
    // to the right, the selected skin and the help shown.
    void InitShotRun(engine::Object* help);
    // The side flips, the next hoop comes kNextHoopDelay later and the scored hoop leaves.
    void TurnAfterBasket(Hoop* hoop);
    // The scored ball retires; once it has gone, the net collider is freed and `nextBall` runs.
    void RetireScoredBall(Ball* ball, std::function<void()> nextBall);
    // A ball on the ground ends the run's shot: it retires, then the continue offer or the end.
    void LoseBall(Ball* ball);
    // The continue of a one-shot-per-ball mode: the ball and hoop in play go and `respawn` runs
    // kLaunchDelay later.
    void ContinueWithNewShot(std::function<void()> respawn);

    // Before the continue is used, the offer once (the hoop leaves, the ball stays); otherwise the
    // challenge ends.
    void OfferContinueOrEnd();
    // The end of a run with its result, the quit from the pause screen, and the mode leaving the scene.
    void EndRun();
    void QuitRun();
    void LeaveScene(bool showTimerBar);

    int direction_ = DIRECTION_LEFT;
    engine::Ref<Ball> currentBall_;
    engine::Ref<Hoop> currentHoop_;
    int score_ = 0;
    bool hasGameStarted_ = false;
    bool isGameOver_ = false;
    bool isOvertime_ = false;
    bool isAskingRewardedVideo_ = false;
    std::shared_ptr<BallParameters> currentBallParameters_;

private:
    engine::Tween nextHoopTween_;
    std::vector<engine::Ref<Ball>> releasedBalls_;
};

}  // namespace swishbolt
