/*
 * Builds the ride as a closed path, so each repeat begins where the last one ended and the hoop
 * never jumps.
 */
#include "games/swishbolt/modes/vertical_loop.h"

#include <vector>

#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/tween/transform_tweens.h"

namespace swishbolt {

engine::Tween StartVerticalLoop(engine::Transform& hoop, float lowY, float highY) {
    glm::vec3 p = hoop.Position();
    glm::vec3 low{p.x, lowY, 0};
    glm::vec3 high{p.x, highY, 0};
    bool downFirst = engine::Random::Value() < 0.5f;
    std::vector<glm::vec3> waypoints =
        downFirst ? std::vector<glm::vec3>{low, high, p} : std::vector<glm::vec3>{high, low, p};
    engine::Tween loop =
        engine::TransformTweens::Path(hoop, std::move(waypoints), engine::Random::Range(1.0f, 2.0f));
    loop.SetEase(engine::Ease::Linear).SetLoops(-1);
    return loop;
}

}  // namespace swishbolt
