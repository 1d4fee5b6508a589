#pragma once
// The game's screens on one canvas for portrait screens: the play overlay (game, score, tutorial,
// pause, continue), the menu with the main menu, the challenge grid and the challenge card.

#include "engine/ui/widget_kit.h"

namespace engine {
class Object;
}

namespace skyhoop {

// `challengeCount` grid buttons, one per entry of the challenge list.
void BuildScreens(int challengeCount);
// The registry of the stored scores, created last in the scene.
void BuildScoreRegistry();

namespace screens_build {
void BuildPlayOverlay(engine::Object* area);
void BuildMenu(engine::Object* area, int challengeCount);
void BuildChallengeGrid(engine::Object* menu, int challengeCount);
// The game's sound toggle, as a round button; both pages that show it share the one setting.
engine::Object* SoundToggle(engine::Object* parent, const engine::ui::kit::Box& box);
}  // namespace screens_build

}  // namespace skyhoop
