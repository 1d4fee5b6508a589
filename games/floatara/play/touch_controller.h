#pragma once
// The shield's drag. The finger grabs the shield where it touches; each frame of a play the shield
// is sent at the speed that would cover 80 % of the gap to its target within that frame, so it
// moves as a body and knocks obstacles aside. Without a touch the target stays where it was.

#include <glm/glm.hpp>

#include "engine/core/single_instance.h"

namespace floatara {

class TouchController : public engine::SingleInstance<TouchController> {
public:
    static constexpr float kFollow = 0.8f;
    static constexpr int kFrameRate = 60;

    glm::vec3 lastpos{0.0f};
    glm::vec3 newpos{0.0f};
    glm::vec3 offset{0.0f};

    void calculateTouch();

    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace floatara
