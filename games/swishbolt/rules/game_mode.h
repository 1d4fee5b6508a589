#pragma once
// The contract of every way of playing: the manager, the ball, the walls and the screens call these
// ten operations, and a mode changes the game by overriding them. A mode is a scene object made from
// a template; its walls are its children.

#include "engine/core/component.h"

namespace swishbolt {

class Ball;
class Hoop;

class GameMode : public engine::Component {
public:
    // Resets the run to its start; always called right before GameStart.
    virtual void InitMode() = 0;
    // Starts play once: the ball, the shared net collider on it, the first hoop.
    virtual void GameStart() = 0;
    // Ends the run once, with results.
    virtual void GameOver() = 0;
    // Ends the run once without results (the pause screen's quit).
    virtual void GameExit() = 0;
    // Takes the mode out of the scene when the screens go home.
    virtual void DestroyMode() = 0;
    // The ball went down through the hoop; swish for a clean basket.
    virtual void OnScoring(Ball* ball, Hoop* hoop, bool swish) = 0;
    // The ball is on the floor.
    virtual void OnTouchGround(Ball* ball) = 0;
    // The continue's rewarded video paid.
    virtual void OnAcceptRewardedVideo() {}
    // The player declined the continue.
    virtual void OnDeclineRewardedVideo() {}
    // A deadly wall: end the run or offer the continue.
    virtual void GameOverOrContinue() {}
};

}  // namespace swishbolt
