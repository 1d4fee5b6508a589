#pragma once
// Moves its object up its own y axis by moveUpPower every frame (a step per frame, not per second).

#include "engine/core/component.h"

namespace helper {

class TranslateUp : public engine::Component {
public:
    float moveUpPower = 0.1f;

    void OnUpdate() override;
};

}  // namespace helper
