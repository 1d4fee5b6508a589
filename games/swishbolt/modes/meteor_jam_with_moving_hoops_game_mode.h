#pragma once
// Meteor shots at hoops that ride up and down once they have slid in, their hinge off.

#include "engine/tween/tween.h"
#include "games/swishbolt/modes/meteor_jam_mode.h"

namespace swishbolt {

class MeteorJamWithMovingHoopsGameMode : public MeteorJamMode {
public:
    static constexpr float kLowY = -0.5f;
    static constexpr float kHighY = 4;

    void CreateHoop() override;
    void RemoveHoop(Hoop* hoop) override;

    bool IsRiding() const { return pathTween_.IsActive(); }

private:
    engine::Tween pathTween_;
};

}  // namespace swishbolt
