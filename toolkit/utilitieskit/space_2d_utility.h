#pragma once
// One axis of a 2D vector at a time, given as an index (0 x, 1 y) or by name, and the other axis
// (its complement). An index that is neither reads 0 and names no axis.

#include <glm/glm.hpp>

#include "toolkit/utilitieskit/space_axis.h"

namespace UtilitiesKit {

class _2DSpaceUtility {
public:
    static float GetAxisValue(glm::vec2 vector, int axis);
    static float GetAxisValue(glm::vec2 vector, E2DSpaceAxis axis) { return GetAxisValue(vector, Index(axis)); }
    // The unit vector of the axis; (0, 0) for no axis.
    static glm::vec2 GetAxis(int axis);
    static glm::vec2 GetAxis(E2DSpaceAxis axis) { return GetAxis(Index(axis)); }
    // The vector's projection on the axis: (3, 4) on y is (0, 4).
    static glm::vec2 GetAxis(glm::vec2 vector, int axis);
    static glm::vec2 GetAxis(glm::vec2 vector, E2DSpaceAxis axis) { return GetAxis(vector, Index(axis)); }
    // Writes one component of the vector.
    static void SetAxisValue(glm::vec2& vector, int axis, float value);
    static void SetAxisValue(glm::vec2& vector, E2DSpaceAxis axis, float value) {
        SetAxisValue(vector, Index(axis), value);
    }

    // (axis + 1) modulo 2, the remainder taking the sign of the dividend.
    static int GetComplementaryAxisTypeIndex(int axis);
    static E2DSpaceAxis GetComplementaryAxisType(E2DSpaceAxis axis) {
        return static_cast<E2DSpaceAxis>(GetComplementaryAxisTypeIndex(Index(axis)));
    }
    static float GetComplementaryAxisValue(glm::vec2 vector, int axis) {
        return GetAxisValue(vector, GetComplementaryAxisTypeIndex(axis));
    }
    static float GetComplementaryAxisValue(glm::vec2 vector, E2DSpaceAxis axis) {
        return GetComplementaryAxisValue(vector, Index(axis));
    }
    static glm::vec2 GetComplementaryAxis(int axis) { return GetAxis(GetComplementaryAxisTypeIndex(axis)); }
    static glm::vec2 GetComplementaryAxis(E2DSpaceAxis axis) { return GetComplementaryAxis(Index(axis)); }
    static glm::vec2 GetComplementaryAxis(glm::vec2 vector, int axis) {
        return GetAxis(vector, GetComplementaryAxisTypeIndex(axis));
    }
    static glm::vec2 GetComplementaryAxis(glm::vec2 vector, E2DSpaceAxis axis) {
        return GetComplementaryAxis(vector, Index(axis));
    }
    static void SetComplementaryAxisValue(glm::vec2& vector, int axis, float value) {
        SetAxisValue(vector, GetComplementaryAxisTypeIndex(axis), value);
    }
    static void SetComplementaryAxisValue(glm::vec2& vector, E2DSpaceAxis axis, float value) {
        SetComplementaryAxisValue(vector, Index(axis), value);
    }

private:
    static int Index(E2DSpaceAxis axis) { return static_cast<int>(axis); }
};

}  // namespace UtilitiesKit
