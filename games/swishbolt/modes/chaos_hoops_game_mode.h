#pragma once
// Crooked hoops that creep toward the middle: each hoop is tilted by up to 30 degrees and stops at
// a point of its side that can lie nearer the centre the more hoops the run has made.

#include "games/swishbolt/modes/normal_like_without_mult_game_mode.h"

namespace swishbolt {

class ChaosHoopsGameMode : public NormalLikeWithoutMultGameMode {
public:
    static constexpr int kMinTilt = -30;
    static constexpr int kMaxTilt = 30;  // excluded
    static constexpr float kMinY = -1;
    static constexpr float kMaxY = 4;
    static constexpr float kFirstInnerX = 3.5f;
    static constexpr float kInnerStep = 0.5f;

    void CreateHoop() override;
    void RemoveHoop(Hoop* hoop) override;

    int HoopCount() const { return hoopCount_; }

private:
    int hoopCount_ = 0;
};

}  // namespace swishbolt
