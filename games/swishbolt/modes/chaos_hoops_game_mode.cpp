/*
 * Places each new hoop tilted, at a random point on the side of play, and straightens it once it
 * has left. The count of hoops made widens the range of stopping points toward the centre.
 */
#include "games/swishbolt/modes/chaos_hoops_game_mode.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "games/swishbolt/rules/hoop.h"

namespace swishbolt {

void ChaosHoopsGameMode::CreateHoop() {
    Hoop* hoop = TakeHoop();
    if (!hoop) return;
    // ResetHoop straightens only the inner part, so the tilt of the whole hoop stays.
    float tilt = static_cast<float>(engine::Random::Range(kMinTilt, kMaxTilt));
    hoop->transform().SetLocalEulerAngles({0, 0, tilt});
    hoop->ResetHoop();
    // The inner limit is 3.5 for the first hoop, 1.5 for the fifth and 0 from the eighth on; the
    // clamp keeps hoops from crossing the centre.
    float inner = std::clamp(kFirstInnerX - kInnerStep * static_cast<float>(hoopCount_), 0.0f, kFirstInnerX);
    float x = direction_ == DIRECTION_LEFT ? engine::Random::Range(-kHoopInX, -inner)
                                           : engine::Random::Range(inner, kHoopInX);
    SlideHoopIn(hoop, engine::Random::Range(kMinY, kMaxY), x);
    // Failed attempts returned above and do not count.
    ++hoopCount_;
}

void ChaosHoopsGameMode::RemoveHoop(Hoop* hoop) {
    if (!hoop) return;
    engine::Ref<Hoop> ref(hoop);
    SlideHoopOut(hoop, HoopExit::AfterBasket, [ref] {
        if (Hoop* h = ref.get()) h->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    });
}

}  // namespace swishbolt
