#pragma once
// The look of a swish under the multiplier rules of the court (modes/court_mode.h).

namespace swishbolt {

class Ball;
class Hoop;
class UIManager;
struct BallParameters;

// A swish that brings the multiplier to `nextMultiplier`: the hoop's swish, the ball's soft burn at 2
// and full burn at `maxMultiplier`, and a flash in the skin's colour (with a shake when on fire).
void ShowSwish(Ball& ball, Hoop& hoop, int nextMultiplier, int maxMultiplier, const BallParameters* skin,
               UIManager* ui);

}  // namespace swishbolt
