/*
 * Captures the local transform once in OnCreate and writes that same copy back in each OnDisable,
 * so later moves never become the new starting point.
 */
#include "toolkit/animationkit/reset_transform_to_initial_values_when_disabled.h"

#include "engine/core/transform.h"

namespace AnimationKit {

void ResetTransformToInitialValuesWhenDisabled::OnCreate() {
    engine::Transform& t = transform();
    localPosition_ = t.LocalPosition();
    localRotation_ = t.LocalRotation();
    localScale_ = t.LocalScale();
}

// Relies on OnCreate having run; before that the fields hold zero position, identity rotation and
// unit scale.
void ResetTransformToInitialValuesWhenDisabled::OnDisable() {
    engine::Transform& t = transform();
    t.SetLocalPosition(localPosition_);
    t.SetLocalRotation(localRotation_);
    t.SetLocalScale(localScale_);
}

}  // namespace AnimationKit
