#pragma once
// Removes what left the play area: an obstacle farther than 100 units from the origin, or, for a
// section's background (a name containing "Back"), the whole section once it is below -100.

#include "engine/core/component.h"

namespace floatara {

class Destroyer : public engine::Component {
public:
    static constexpr float kReach = 100.0f;

    void OnUpdate() override;
};

}  // namespace floatara
