#pragma once
// Where content sits inside a box: world text, UI text and layout groups' child alignment.

#include <glm/glm.hpp>

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// x: 0 left, 0.5 centre, 1 right; y: 0 top, 0.5 middle, 1 bottom (measured downwards).
inline glm::vec2 AnchorFractions(TextAnchor anchor) {
    int i = static_cast<int>(anchor);
    return {(i % 3) * 0.5f, (i / 3) * 0.5f};
}

}  // namespace engine
