#pragma once
// The game's two scenes: "Launch" holds the game state, which opens "Main", the play scene.

namespace skyhoop {

void BuildLaunchScene();
void BuildMainScene();

}  // namespace skyhoop
