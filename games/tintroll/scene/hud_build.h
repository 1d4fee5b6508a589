#pragma once
// The canvas of play: the level number, the back button BackMM and the victory panel.

namespace tintroll {

class PlayHud;

PlayHud* BuildHud();

}  // namespace tintroll
