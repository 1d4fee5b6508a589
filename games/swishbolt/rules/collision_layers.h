#pragma once
// Sets the game's layer matrix while the scene lives and gives the other games back a matrix where
// these layers meet everything.

#include "engine/core/component.h"

namespace swishbolt {

class CollisionLayers : public engine::Component {
public:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace swishbolt
