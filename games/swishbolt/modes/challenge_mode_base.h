#pragma once
// What every challenge mode adds to the court: the run's ball record (the selected skin or the
// challenge's special ball), riding hoops, balls that retire from play, the one continue per run, and
// the end of a run through the challenge manager. A mode object lives for one run, so DestroyMode
// drops every delay of it.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "games/swishbolt/modes/court_mode.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace swishbolt {

struct BallParameters;
class SwishboltChallenge;

class ChallengeModeBase : public CourtMode {
public:
    const BallParameters* CurrentBallParameters() const { return currentBallParameters_.get(); }

protected:
    static SwishboltChallenge* Challenge();
    // The player's selected skin, or the running challenge's special ball when it has one and
    // useSpecialBall is set.
    static std::shared_ptr<BallParameters> ChooseBall(bool useSpecialBall);
    // The challenge gets the points (which may end the run at once).
    static void Credit(int points);

    const BallParameters* BallSkin() const override { return currentBallParameters_.get(); }

    // The ball leaves play: after 0.5 s it shrinks away in 0.2 s, then `then` runs and it is destroyed.
    void RetireBall(Ball* ball, std::function<void()> then);

    // NextFreeHoop once the run is on; when none is free, CreateHoop is tried again next frame.
    Hoop* TakeHoop();
    // A hoop of the side of play, its hinge off, slides in from a height in [startMinY, startMaxY]; while
    // it is still the current hoop it then rides between lowY and highY, the ride kept in *ride (a
    // member of this mode).
    void SlideInRidingHoop(float startMinY, float startMaxY, float lowY, float highY, engine::Tween* ride);
    // Ends the ride and a slide-in still under way: a hoop scored while sliding in must not start riding
    // on its way out.
    static void StopRiding(Hoop* hoop, engine::Tween& ride);
    // The main camera of the screens, or the scene's.
    engine::Transform* CameraTransform() const;
    void ShowTimerBar(bool shown);

    // Marks the run started and tells the screens; false when it already was.
    bool BeginRun();
    // The start of a run of a one-shot-per-ball mode: no ball, no chain, no timer bar, score 0, play
    // to the right, the selected skin and the help shown.
    void InitShotRun(engine::Object* help);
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

    std::shared_ptr<BallParameters> currentBallParameters_;

private:
    std::vector<engine::Ref<Ball>> releasedBalls_;
};

}  // namespace swishbolt
