#pragma once
// The rules every stage shares about the ball between shapes: how far it falls, how fast at most, and
// how far below its shape it counts as lost.

#include <optional>

namespace engine {
class Body;
}

namespace ballvornel {

class StageShape;

namespace fall_rules {

inline constexpr float ENOUGH_FALLING_DISTANCE = -12;
inline constexpr float ENOUGH_CLOSE_DISTANCE = 0.5f;
inline constexpr float DISTANCE_SUFFICIENT_TO_JUDGE_DEATH = -20;
inline constexpr float kMaxFallSpeed = 40;

enum class State { Idle = 0, FallFromShape = 1, FallToShape = 2, Goal = 3 };

// The frame's transition: a goal noticed on the current shape (the goal state on a goal shape), the
// ball down to the fall's end or to the landing height; none while nothing changes.
std::optional<State> NextState(State state, const StageShape* current, float ballHeight, float fallFromY,
                               float fallToY);
void ClampFallSpeed(engine::Body& body);
// The ball at that height is 20 below the lower of the shape's origin and its goal.
bool IsLostBelow(const StageShape& shape, float ballHeight);

}  // namespace fall_rules
}  // namespace ballvornel
