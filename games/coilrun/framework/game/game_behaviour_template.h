#pragma once
// The starting point of a new lifecycle component: override the hooks it needs.

#include "games/coilrun/framework/game/game_behaviour.h"

namespace coilrun::GameFramework {

class GameBehaviourTemplate : public GameBehaviour {};

}  // namespace coilrun::GameFramework
