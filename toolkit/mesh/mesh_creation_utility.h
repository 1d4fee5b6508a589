#pragma once
// The axes a built mesh can face, and the three directions each one gives it: X its width, Y its
// height and N where it faces. A value outside the enumeration reads as Up.

#include <array>

#include <glm/glm.hpp>

namespace mz {

enum class EMeshCreationAxis { Up = 0, Down = 1, Forward = 2, Back = 3, Right = 4, Left = 5 };

class mzMeshCreationUtility {
public:
    // The unit vector of the axis.
    static glm::vec3 GetMeshCreationAxisVector(EMeshCreationAxis axis);
    // [X, Y, N].
    static std::array<glm::vec3, 3> GetMeshCreationAxisVectors(EMeshCreationAxis axis);
};

}  // namespace mz
