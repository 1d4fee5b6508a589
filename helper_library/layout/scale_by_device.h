#pragma once
// Before its first frame: the object's local scale becomes iphoneXScale on tall screens and
// normalScale on the others.

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace helper {

class ScaleByDevice : public engine::Component {
public:
    glm::vec3 normalScale{1.0f};
    glm::vec3 iphoneXScale{1.0f};

    void OnStart() override;
};

}  // namespace helper
