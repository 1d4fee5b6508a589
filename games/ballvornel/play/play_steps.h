#pragma once
// What both play logics do alike: the ball's body and place, the score step of a landing, and the
// entry actions of play and of a death.

#include <glm/glm.hpp>

namespace engine {
class Body;
}

namespace ballvornel {

class GameContent;

namespace play_steps {

engine::Body* BallBody(GameContent& content);
glm::vec3 BallPosition(GameContent& content);
// 1 per landing, or the level number under the new score rule.
int ScoreStep(int level);
// The waiting shape is shown whole, and the start screen keeps clear of it (a figure of that screen);
// in play the camera follows the ball instead.
void PresentShape(GameContent& content, bool presented);
// Input on, menu hidden, the hint faded out when shown, the ball free and rolling.
void EnterPlaying(GameContent& content, bool& notification);
// The ball held, input off, the loss sound, and the try booked as a loss.
void EnterDead(GameContent& content);
// The cleared level's reward: the score step, the try booked, the full gauge and the score pop-up, the
// goal particle at the goal and the win sound. Returns the score step.
int CelebrateClear(GameContent& content, int level, int shapeCount, glm::vec3 goalPosition);
// The result screen opens: achievements, the score kept for a continue (reset unless cleared), the
// ball stopped. Returns the kept score.
int OpenResult(GameContent& content, bool cleared);
// An interstitial step, and a paid continue that restores the kept score.
void BookInterstitial();
void BookRewardedContinue(int tempScore);

}  // namespace play_steps
}  // namespace ballvornel
