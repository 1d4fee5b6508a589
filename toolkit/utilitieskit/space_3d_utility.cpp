/*
 * Reads or writes one component of a 3D vector, checking the index first because glm's subscript
 * needs 0 to 2.
 */
#include "toolkit/utilitieskit/space_3d_utility.h"

namespace UtilitiesKit {

float _3DSpaceUtility::GetAxisValue(glm::vec3 vector, int axis) {
    return axis >= 0 && axis < 3 ? vector[axis] : 0;
}

void _3DSpaceUtility::SetAxisValue(glm::vec3& vector, int axis, float value) {
    if (axis >= 0 && axis < 3) vector[axis] = value;
}

}  // namespace UtilitiesKit
