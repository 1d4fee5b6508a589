#pragma once
// The game's screens on one canvas (1080 x 1920 reference, all of it visible on every screen
// shape): the tap area under everything, one group per game state (cover, play, game over), the
// continue offer with its countdown, the rate pop-up with five stars, the options menu and the way
// back. The top right corner stays free for the launcher's promotion panel.

namespace coilrun::scene {

void BuildScreens();

}  // namespace coilrun::scene
