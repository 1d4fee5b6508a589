#pragma once
// The court every mode plays on: the side of play with its inner wall, the ball in play with the shared
// net collider on it, the hoop cycle (a free hoop of the side of play slides in from beyond the screen
// edge and slides out after a basket), the score, the swish multiplier (1, 2, 4, 8 points a basket)
// and the drain of the endless timer. The endless mode and every challenge mode build on it, so each
// number and rule of the court is spelled once. A mode's own delays target it, so killing its tweens
// drops every one of them.
//
// The court's collaborators (the screens, the hoop pools, the game manager) are looked up once, when
// a run is set up in InitMode; one that is missing is logged there and the run plays without it.

#include <functional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "games/swishbolt/rules/game_mode.h"

namespace engine {
class ClothSphereCollider;
class Object;
}  // namespace engine

namespace swishbolt {

struct BallParameters;
class GameManager;
class HoopsManager;
class UIManager;
class Walls;

// What a mode that throws its ball on taps is wired to in its template: where the ball starts, the
// impulses of the first throw and of each tap, and the walls.
struct ThrowReferences {
    engine::Ref<engine::Object> ballStartPosition;
    glm::vec2 firstImpulseForce{0.0f};
    glm::vec2 impulseForce{0.0f};
    engine::Ref<Walls> walls;
};

class CourtMode : public GameMode {
public:
    static constexpr int DIRECTION_LEFT = -1;
    static constexpr int DIRECTION_RIGHT = 1;
    // From a new ball to its first throw.
    static constexpr float kLaunchDelay = 0.2f;
    static constexpr float kNextHoopDelay = 0.3f;
    static constexpr float kQuitDelay = 0.5f;
    static constexpr float kHoopStartX = 8.5f;
    static constexpr float kHoopInX = 4.5f;
    static constexpr float kHoopOutX = 11.0f;
    static constexpr float kHoopMaxY = 5.0f;
    static constexpr float kSlideInSeconds = 0.5f;
    static constexpr glm::vec3 kScorePlusPosition{0.0f, 4.6f, 0.0f};
    // Swishes in a row raise the multiplier up to 3; the third sets the ball on fire.
    static constexpr int kMaxMultiplier = 3;
    // The endless timer: full after every basket, draining 0.1 faster after each, up to 6.5 times.
    static constexpr float kEndlessTimer = 10;
    static constexpr float kTimerSpeedIncrease = 0.1f;
    static constexpr float kMaxTimerSpeed = 6.5f;

    // Points of a basket at `multiplier`: 1, 2, 4, 8.
    static int MultiplierPoints(int multiplier);
    // The endless timer's drain after a basket, and after the continue.
    static float DrainAfterBasket(float speed);
    static float DrainAfterContinue(float speed);

    // Finds the court's collaborators, then ResetRun.
    void InitMode() final;

    virtual void CreateHoop() = 0;
    virtual void RemoveHoop(Hoop* hoop);
    virtual void SetDirection(int d);
    virtual void SetScore(int s);
    void ChangeDirection();

    int Direction() const { return direction_; }
    Ball* CurrentBall() const { return currentBall_.get(); }
    Hoop* CurrentHoop() const { return currentHoop_.get(); }
    int Score() const { return score_; }
    int Multiplier() const { return multiplier_; }
    int PerfectChain() const { return perfectChain_; }
    bool HasGameStarted() const { return hasGameStarted_; }
    bool IsGameOver() const { return isGameOver_; }
    bool IsOvertime() const { return isOvertime_; }
    bool IsAskingRewardedVideo() const { return isAskingRewardedVideo_; }

protected:
    enum class HoopExit {
        AfterBasket,  // waits for the net to let the ball go, then slides out
        Quick,        // the run was quit: out at once
    };

    // The mode's own set-up of a run, after the court has found its collaborators.
    virtual void ResetRun() = 0;

    // The collaborators found by InitMode; none when the scene has not got one.
    UIManager* Screens() const { return screens_.get(); }
    HoopsManager* Hoops() const { return hoops_.get(); }
    GameManager* Manager() const { return manager_.get(); }
    // A press of the primary pointer this frame that is not on a control of the screens.
    bool TappedThisFrame() const;

    // The mode's walls; the side of play switches them.
    virtual Walls* ModeWalls() const = 0;
    // The skin the balls of this run are made from.
    virtual const BallParameters* BallSkin() const = 0;
    // The mode's timer has run out (a mode without one never does).
    virtual bool TimeIsUp() const { return false; }

    // Delays of this run: they stop with a pause and are dropped when the mode goes.
    engine::Tween After(float seconds, std::function<void()> callback);
    // The next hoop, kNextHoopDelay from now; a pending one is replaced.
    void ScheduleNextHoop();
    void CancelNextHoop();

    // A ball of the run's skin, made the current ball; none (logged) when the skin cannot make one.
    Ball* MakeBall(const glm::vec3& position, const glm::quat& rotation, engine::Object* parent = nullptr);
    // A ball at the pose of `start`, or at the origin unturned when there is none.
    Ball* MakeBallAt(const engine::Object* start);
    // The net collider the hoops share, on the pools; none without them.
    engine::ClothSphereCollider* NetCollider() const;
    void AttachNetCollider(Ball* ball);
    void DetachNetCollider();
    // Detaches the net collider first when the ball holds it.
    void DestroyBall(Ball* ball);
    void DestroyCurrentBall();
    static void StopBurns(Ball* ball);

    // The next free hoop of the side of play, active and upright, its exit stopped; none (logged) when
    // every hoop of that side is out.
    Hoop* NextFreeHoop();
    // Puts the hoop at its start point beyond the screen edge of the side of play, with the net
    // collider and its colliders on, as the current hoop.
    void PlaceHoop(Hoop* hoop, float startY);
    // PlaceHoop, then the slide to targetX in 0.5 s with an out-back ease.
    engine::Tween SlideHoopIn(Hoop* hoop, float startY, float targetX);
    // The hoop slides out on its side and goes back to its pool; onSlidOut runs when it has left the
    // court.
    void SlideHoopOut(Hoop* hoop, HoopExit exit = HoopExit::AfterBasket,
                      std::function<void()> onSlidOut = {});
    // The wall on `wallSide` stands; the ball pushes toward `pushSide`.
    void ApplySide(int wallSide, int pushSide);

    // The side flips, the next hoop comes kNextHoopDelay later and the scored hoop leaves.
    void TurnAfterBasket(Hoop* hoop);
    // A burning ball burns the hoop, then TurnAfterBasket.
    void StartBasket(Ball* ball, Hoop* hoop);
    // Shows the points of a basket at the score, kNextHoopDelay from now.
    void ShowPointsLater(int value);
    // A basket by the multiplier rules (StartBasket first), up to the shown score; returns its points.
    int ScoreWithMultiplier(Ball* ball, Hoop* hoop, bool swish);

    int direction_ = DIRECTION_LEFT;
    engine::Ref<Ball> currentBall_;
    engine::Ref<Hoop> currentHoop_;
    int score_ = 0;
    int multiplier_ = 0;
    int perfectChain_ = 0;
    bool hasGameStarted_ = false;
    bool isGameOver_ = false;
    bool isOvertime_ = false;
    bool isAskingRewardedVideo_ = false;

private:
    engine::Ref<UIManager> screens_;
    engine::Ref<HoopsManager> hoops_;
    engine::Ref<GameManager> manager_;
    engine::Tween nextHoopTween_;
};

}  // namespace swishbolt
