#pragma once
// Hoops that ride up and down without end once they have slid in, their hinge off.

#include "engine/tween/tween.h"
#include "games/swishbolt/modes/normal_like_without_mult_game_mode.h"

namespace swishbolt {

class MovingHoopsGameMode : public NormalLikeWithoutMultGameMode {
public:
    static constexpr float kLowY = -0.5f;
    static constexpr float kHighY = 5;

    void CreateHoop() override;
    void RemoveHoop(Hoop* hoop) override;

    bool IsRiding() const { return pathTween_.IsActive(); }

private:
    engine::Tween pathTween_;
};

}  // namespace swishbolt
