#pragma once
// The music toggle of the menu screen and of the in-game UI: the button fades to 0.2 (off) or 1
// (on) over 0.2 s, the music fades with it, and the setting is stored. A toggle during a running
// fade stops it first and starts from where it got to.

#include "engine/time/routine.h"

namespace engine {
class Object;
}

namespace floatara {

inline constexpr float kMusicOffAlpha = 0.2f;

void ToggleMusic(engine::Object* musicButton, engine::RoutineHandle& fading);

}  // namespace floatara
