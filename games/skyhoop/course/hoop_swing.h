#pragma once
// The animated hoop's own motion: its ring swings about the view axis while the hoop is in use.

#include "engine/core/component.h"

namespace skyhoop {

class HoopSwing : public engine::Component {
public:
    float amplitude = 35;  // degrees
    float period = 2.4f;   // seconds

    void OnEnable() override { time = 0; }
    void OnUpdate() override;
    float Angle() const;

private:
    float time = 0;
};

}  // namespace skyhoop
