#pragma once
// The game's sounds by index into its sound asset, and a call that plays one when a player is there.

namespace swishbolt {

enum class Sfx { Throw, Rim, Bounce, Basket, Swish, Fire, Click, TimeOut, Continue, GameOver, kCount };

// Plays through the scene's SoundManager; does nothing without one.
void PlaySfx(Sfx sound, float volume = 1.0f, float pitch = 1.0f);

}  // namespace swishbolt
