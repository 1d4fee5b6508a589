#pragma once
// On tall screens only, moves its own UI rectangle by iphoneXTranslate from where it was authored,
// before its first frame. Each CheckIphoneX adds the offset again.

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace helper {

class TranslateByDevice : public engine::Component {
public:
    glm::vec2 iphoneXTranslate{0.0f};

    void CheckIphoneX();

    void OnStart() override { CheckIphoneX(); }
};

}  // namespace helper
