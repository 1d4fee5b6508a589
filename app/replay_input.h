#pragma once
// A replay wired to the app: its clicks press buttons by path, its ad words script the ad network.

#include <memory>

#include "engine/input/replay_player.h"

namespace app {

std::unique_ptr<engine::ReplayPlayer> AppReplayPlayer(engine::Replay replay);

}  // namespace app
