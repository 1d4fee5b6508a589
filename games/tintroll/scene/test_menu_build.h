#pragma once
// The tester's scenes: "_TestMenuScene", the menu (level, paint animation, haptic strengths, reset,
// test scenes) over the game's configuration, and the two haptic test pages it opens, each a button
// a pulse kind and a way back to the menu.

namespace tintroll {

void BuildTestMenuScene();
// "_VibroTestScene": the light, medium and heavy pulses of the game's haptics.
void BuildVibroTestScene();
// "Sample UI": every pulse of the haptics of platforms without the phone's view haptics.
void BuildTapticTestScene();

}  // namespace tintroll
