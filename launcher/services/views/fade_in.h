#pragma once
// Fades its object's subtree in over a quarter second of real time when it first shows.

#include "engine/core/component.h"

namespace launcher {

class FadeIn : public engine::Component {
public:
    static constexpr float kSeconds = 0.25f;

    void OnCreate() override;
    void OnEnable() override { elapsed_ = 0; }
    void OnUpdate() override;

private:
    float elapsed_ = 0;
};

}  // namespace launcher
