/*
 * Pure decisions about the ball's fall, kept apart from the stages that act on them. NextState
 * names a transition but changes nothing, so the caller must store the new state and supply fresh
 * heights.
 */
#include "games/ballvornel/stage/fall_rules.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/core/transform.h"
#include "engine/physics3d/body.h"
#include "games/ballvornel/stage/stage_shape.h"

namespace ballvornel::fall_rules {

std::optional<State> NextState(State state, const StageShape* current, float ballHeight, float fallFromY,
                               float fallToY) {
    switch (state) {
        case State::Idle:
            if (current && current->DetectedTouchingGoal())
                return current->IsGoalShape() ? State::Goal : State::FallFromShape;
            return std::nullopt;
        case State::FallFromShape:
            // Heights fall as the ball drops, so a limit is passed when the height is at or below
            // it.
            return ballHeight <= fallFromY ? std::optional(State::FallToShape) : std::nullopt;
        case State::FallToShape:
            return ballHeight <= fallToY ? std::optional(State::Idle) : std::nullopt;
        case State::Goal:
            return std::nullopt;
    }
    return std::nullopt;
}

void ClampFallSpeed(engine::Body& body) {
    glm::vec3 v = body.Velocity();
    float speed = glm::length(v);
    // Scaling the whole vector keeps its direction: a speed of 50 is multiplied by 0.8 to give 40.
    // A ball at rest never reaches the division.
    if (speed > kMaxFallSpeed) body.SetVelocity(v * (kMaxFallSpeed / speed));
}

bool IsLostBelow(const StageShape& shape, float ballHeight) {
    // With the origin at 5 and the goal at 2, the ball is lost at -18 or below.
    float lowest = std::min(shape.transform().Position().y, shape.GetGoalPosition().y);
    return ballHeight <= lowest + DISTANCE_SUFFICIENT_TO_JUDGE_DEATH;
}

}  // namespace ballvornel::fall_rules
