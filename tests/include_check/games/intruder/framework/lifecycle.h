// The game's framework is a layer below the rest of the game.
#include "games/intruder/framework/score.h"  // allowed
#include "games/intruder/intruder.h"  // refused
#include "games/intruder/rules/board.h"  // refused
#include "engine/core/component.h"  // allowed
#include "engine/tree/world.h"  // refused
