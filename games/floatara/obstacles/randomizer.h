#pragma once
// A random spin and shift when the obstacle is enabled: spin in [-100, 100], a step of up to 1 unit
// sideways and 2 units up or down.

#include "engine/core/component.h"

namespace floatara {

class Randomizer : public engine::Component {
public:
    void OnEnable() override;
};

}  // namespace floatara
