#pragma once
// One axis of a 3D vector at a time, given as an index (0 x, 1 y, 2 z) or by name. Any other index
// reads 0 and writes nothing.

#include <glm/glm.hpp>

#include "toolkit/utilitieskit/space_axis.h"

namespace UtilitiesKit {

class _3DSpaceUtility {
public:
    static float GetAxisValue(glm::vec3 vector, int axis);
    static float GetAxisValue(glm::vec3 vector, E3DSpaceAxis axis) {
        return GetAxisValue(vector, static_cast<int>(axis));
    }
    static void SetAxisValue(glm::vec3& vector, int axis, float value);
    static void SetAxisValue(glm::vec3& vector, E3DSpaceAxis axis, float value) {
        SetAxisValue(vector, static_cast<int>(axis), value);
    }
};

}  // namespace UtilitiesKit
