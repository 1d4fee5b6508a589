/*
 * Puts a hoop straight into place, with no slide, and keeps it hopping between random points. Each
 * finished move starts the next from its own callback, so the chain runs until the mode or hoop is
 * gone or the run is over.
 */
#include "games/swishbolt/modes/crazy_hoop_game_mode.h"

#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "games/swishbolt/rules/hoop.h"

namespace swishbolt {

void CrazyHoopGameMode::CreateHoop() {
    Hoop* hoop = TakeHoop();
    if (!hoop) return;
    hoop->ResetHoop();
    hoop->DisableJointPhysics();
    PlaceHoop(hoop, engine::Random::Range(0.0f, NormalLikeGameMode::kHoopMaxY));
    MoveHoopToRandomPos();
}

void CrazyHoopGameMode::MoveHoopToRandomPos() {
    Hoop* hoop = currentHoop_.get();
    if (!hoop || isGameOver_) return;
    // A move already under way would fight the new one over the same transform.
    engine::Tweens::Kill(&hoop->transform());
    engine::Ref<CrazyHoopGameMode> self(this);
    engine::TransformTweens::Move(hoop->transform(), GetRandomPosition(),
                                  engine::Random::Range(minMoveTime, maxMoveTime))
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self] {
            if (CrazyHoopGameMode* mode = self.get()) mode->MoveHoopToRandomPos();
        });
}

// On the left the range is mirrored with its smaller bound first: -3.5 to -1.5.
glm::vec3 CrazyHoopGameMode::GetRandomPosition() const {
    float x = direction_ != DIRECTION_LEFT ? engine::Random::Range(kInnerX, kOuterX)
                                           : engine::Random::Range(-kOuterX, -kInnerX);
    return {x, engine::Random::Range(kMinY, kMaxY), 0};
}

void CrazyHoopGameMode::RemoveHoop(Hoop* hoop) {
    // Stops the hopping before the base mode takes the hoop, so no hop pulls against its exit.
    if (Hoop* current = currentHoop_.get()) engine::Tweens::Kill(&current->transform());
    NormalLikeWithoutMultGameMode::RemoveHoop(hoop);
}

}  // namespace swishbolt
