#pragma once
// Builds the play overlay's canvas: score, event text, hint, the menu with the challenge numbers,
// the continue offer, the back button and the hidden score registry.

namespace skyhoop {

// Adds the PlayScreen; `challengeCount` numbered challenge buttons go into the menu.
void BuildPlayScreen(int challengeCount);
// The registry of the stored scores, created last in the scene.
void BuildScoreRegistry();

}  // namespace skyhoop
