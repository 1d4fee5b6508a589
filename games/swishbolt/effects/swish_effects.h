#pragma once
// The multiplier rules' look of a swish, shared by the endless mode and the challenges played by its
// rules.

namespace swishbolt {

class Ball;
class Hoop;
class UIManager;
struct BallParameters;

// Points of a basket at `multiplier`: 1, 2, 4, 8.
int MultiplierPoints(int multiplier);

// A swish that brings the multiplier to `nextMultiplier`: the hoop's swish, the ball's soft burn at 2
// and full burn at `maxMultiplier`, and a flash in the skin's colour (with a shake when on fire).
void ShowSwish(Ball& ball, Hoop& hoop, int nextMultiplier, int maxMultiplier, const BallParameters* skin,
               UIManager* ui);

}  // namespace swishbolt
