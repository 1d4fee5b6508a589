#pragma once
// Drops copies of a template under itself: the first after `delay`, then one every `time` while
// `count` stays above 0, each faster than the last by `buildVelocity`.

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/time/routine.h"

namespace engine {
class Template;
}

namespace floatara {

class Repeater : public engine::Component {
public:
    float delay = 0;
    float time = 1;
    float count = 0;
    const engine::Template* templ = nullptr;
    glm::vec2 buildVelocity{0.0f};

    glm::vec2 velo() const { return velo_; }

    void OnStart() override;

private:
    engine::Routine Drop();
    glm::vec2 velo_{0.0f};
};

}  // namespace floatara
