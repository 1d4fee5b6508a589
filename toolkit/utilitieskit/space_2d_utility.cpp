/*
 * Reads, writes or projects on one component of a 2D vector, chosen by index.
 */
#include "toolkit/utilitieskit/space_2d_utility.h"

namespace UtilitiesKit {

float _2DSpaceUtility::GetAxisValue(glm::vec2 vector, int axis) {
    switch (axis) {
        case 0: return vector.x;
        case 1: return vector.y;
        default: return 0;
    }
}

glm::vec2 _2DSpaceUtility::GetAxis(int axis) {
    switch (axis) {
        case 0: return {1, 0};
        case 1: return {0, 1};
        default: return {0, 0};
    }
}

glm::vec2 _2DSpaceUtility::GetAxis(glm::vec2 vector, int axis) {
    return GetAxis(axis) * GetAxisValue(vector, axis);
}

void _2DSpaceUtility::SetAxisValue(glm::vec2& vector, int axis, float value) {
    // Any index other than 0 or 1 leaves the vector unchanged.
    if (axis == 0) vector.x = value;
    if (axis == 1) vector.y = value;
}

int _2DSpaceUtility::GetComplementaryAxisTypeIndex(int axis) {
    // 0 and 1 swap. An index outside them may still land on an axis: 2 gives 1, but -2 gives -1,
    // which names none.
    return (axis + 1) % 2;
}

}  // namespace UtilitiesKit
