/*
 * Runs the badge's endless bump as one looping tween sequence of four scale steps, built at start
 * and kept in bump_.
 */
#include "games/swishbolt/effects/presentation_effects.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace swishbolt {

void NewSkinBump::OnStart() {
    engine::Transform& t = transform();
    // The last step of the loop ends at 1, so starting from 1 lets the rounds join without a jump.
    t.SetLocalScale(glm::vec3(1.0f));
    engine::Sequence s = engine::Tweens::NewSequence();
    s.Append(engine::TransformTweens::Scale(t, 1.2f, 0.1f))
        .Append(engine::TransformTweens::Scale(t, 1.0f, 0.2f))
        .Append(engine::TransformTweens::Scale(t, 1.2f, 0.1f))
        .Append(engine::TransformTweens::Scale(t, 1.0f, 0.2f))
        .SetLoops(-1)
        .SetDelay(1.0f)
        .SetTarget(&t)
        .SetLink(*this);
    bump_ = s;
}

}  // namespace swishbolt
