#pragma once
// Fades its object's subtree in over a quarter second of real time each time it shows, through a
// canvas group on the object (added when missing); quick at first, settling gently.

#include "engine/core/component.h"

namespace engine::ui {

class FadeIn : public Component {
public:
    static constexpr float kSeconds = 0.25f;

    void OnCreate() override;
    void OnEnable() override { elapsed_ = 0; }
    void OnUpdate() override;

private:
    float elapsed_ = 0;
};

}  // namespace engine::ui
