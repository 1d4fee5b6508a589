#include "games/swishbolt/modes/moving_hoops_game_mode.h"

#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "games/swishbolt/hoop.h"
#include "games/swishbolt/modes/vertical_loop.h"

namespace swishbolt {

void MovingHoopsGameMode::CreateHoop() {
    Hoop* hoop = TakeHoop();
    if (!hoop) return;
    hoop->ResetHoop();
    hoop->DisableJointPhysics();
    float side = direction_ == DIRECTION_LEFT ? -1.0f : 1.0f;
    engine::Ref<MovingHoopsGameMode> self(this);
    engine::Ref<Hoop> ref(hoop);
    SlideHoopIn(hoop, engine::Random::Range(0.0f, kHoopMaxY), side * kHoopInX).OnComplete([self, ref] {
        MovingHoopsGameMode* mode = self.get();
        Hoop* h = ref.get();
        if (!mode || !h || mode->isGameOver_ || mode->currentHoop_.get() != h) return;
        mode->pathTween_ = StartVerticalLoop(h->transform(), kLowY, kHighY);
    });
}

void MovingHoopsGameMode::RemoveHoop(Hoop* hoop) {
    pathTween_.Kill();
    // A hoop scored while still sliding in must not start riding on its way out.
    if (hoop) engine::Tweens::Kill(&hoop->transform());
    NormalLikeWithoutMultGameMode::RemoveHoop(hoop);
}

}  // namespace swishbolt
