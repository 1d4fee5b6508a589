#pragma once
// A hoop that never rests: with its hinge off it jumps from one random point of its side to the next,
// each jump taking between minMoveTime and maxMoveTime.

#include <glm/glm.hpp>

#include "games/swishbolt/modes/normal_like_without_mult_game_mode.h"

namespace swishbolt {

class CrazyHoopGameMode : public NormalLikeWithoutMultGameMode {
public:
    static constexpr float kInnerX = 1.5f;
    static constexpr float kOuterX = 3.5f;
    static constexpr float kMinY = -1;
    static constexpr float kMaxY = 5;

    float minMoveTime = 0.3f;
    float maxMoveTime = 1.0f;

    void CreateHoop() override;
    void RemoveHoop(Hoop* hoop) override;
    void MoveHoopToRandomPos();
    glm::vec3 GetRandomPosition() const;
};

}  // namespace swishbolt
