#pragma once
// The scene "_TestMenuScene": the tester's menu (level, paint animation, haptic strengths, reset,
// test scenes) over the game's configuration.

namespace tintroll {

void BuildTestMenuScene();

}  // namespace tintroll
