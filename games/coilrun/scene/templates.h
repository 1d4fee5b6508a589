#pragma once
// The templates of the playfield's pooled objects (balls, blocks, pick-ups, walls and the two
// bursts) and the factories that pool them under one root each.

#include "engine/core/object.h"

namespace coilrun {

class BallFactory;
class BallItemFactory;
class BarFactory;
class BlockFactory;
class BallFxFactory;
class BlockFxFactory;

namespace scene {

inline constexpr float kBallRadius = 0.32f;
inline constexpr float kBlockSide = 1.9f;  // in a 2-unit cell: a thin seam between blocks

struct Factories {
    BallFactory* balls = nullptr;
    BallItemFactory* ballItems = nullptr;
    BarFactory* bars = nullptr;
    BlockFactory* blocks = nullptr;
    BallFxFactory* ballFxs = nullptr;
    BlockFxFactory* blockFxs = nullptr;
};

// Registers the templates and builds the six factories, their models and roots under `parent`.
Factories BuildFactories(engine::Object* parent);

}  // namespace scene
}  // namespace coilrun
