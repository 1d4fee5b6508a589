#include "engine/render/bounds.h"

namespace engine {

Bounds Bounds::Transformed(const glm::mat4& m) const {
    glm::vec3 c = glm::vec3(m * glm::vec4(center, 1.0f));
    glm::vec3 e = Extents();
    // Each output extent is the sum of the absolute contributions of the input extents.
    glm::vec3 out(0.0f);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) out[row] += std::abs(m[col][row]) * e[col];
    return {c, out * 2.0f};
}

}  // namespace engine
