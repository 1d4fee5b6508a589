#pragma once
// The game's authored animations, built in code and shared: the tile's paint and victory states,
// the worm's run and hit, and the wave's show clip (which ends in its OnComplete event).

#include <memory>

namespace engine {
class AnimatorController;
}

namespace tintroll::animations {

// "Idle", "_anim Tile Paint" (a dip and pop back), "_anim Tile Victory" (a hop that swaps the colour
// at its top, held while "Victory" is set).
const std::shared_ptr<engine::AnimatorController>& Tile();
// "Idle", "Run" and "Hit" by the triggers of the same names.
const std::shared_ptr<engine::AnimatorController>& Worm();
// "Show": the wave swells out once, then calls OnComplete.
const std::shared_ptr<engine::AnimatorController>& Wave();

}  // namespace tintroll::animations
