/*
 * Copies the position alone, and without a target leaves the object where it is.
 */
#include "helper_library/camera/follow_transform.h"

namespace helper {

void FollowTransform::Follow() {
    if (_target) transform().SetPosition(_target->transform().Position());
}

}  // namespace helper
