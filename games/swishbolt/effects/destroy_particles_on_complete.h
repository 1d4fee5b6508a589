#pragma once
// Removes its object once the effect on it has played: after the effect's whole duration.

#include "engine/core/component.h"

namespace swishbolt {

class DestroyParticlesOnComplete : public engine::Component {
public:
    void OnStart() override;
};

}  // namespace swishbolt
