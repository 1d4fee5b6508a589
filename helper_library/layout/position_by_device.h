#pragma once
// Before its first frame: the object moves to iphoneXPosition on tall screens and normalPosition
// on the others, local to its parent when isLocal, in the world otherwise.

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace helper {

class PositionByDevice : public engine::Component {
public:
    bool isLocal = false;
    glm::vec3 normalPosition{0.0f};
    glm::vec3 iphoneXPosition{0.0f};

    void OnStart() override;
};

}  // namespace helper
