#pragma once
// Delayed calls and a value tween, each run as a routine of the behaviour mb: they end with its
// object, and the global time scale slows and pauses them.
//
//   Extensions::Invoke(this, 0.5f, [this] { ShowWin(); });         // after 0.5 s of game time
//   Extensions::Invoke(this, engine::WaitEndOfFrame(), action);    // after one engine wait
//   Extensions::Tween(this, 1, 0, 10, [](float v) { ... });        // 0 .. 10 over 1 s, every frame

#include <functional>
#include <optional>

#include "engine/core/component.h"
#include "engine/time/routine.h"

namespace helper {

// A wait the routine asks every frame whether to go on with.
struct WaitCondition {
    std::function<bool()> keepWaiting;
};

namespace Extensions {

// Calls action once, after delay seconds of scaled game time; a delay of 0 waits for a later frame.
void Invoke(engine::Component* mb, float delay, std::function<void()> action);
engine::RoutineHandle Invoke(engine::Component* mb, engine::WaitAwaiter instruction,
                             std::function<void()> action);
engine::RoutineHandle Invoke(engine::Component* mb, WaitCondition condition, std::function<void()> action);

// Calls action every frame with a value from start to end over time seconds of scaled game time,
// after an optional delay. Without a delay the first call, with start, happens before Tween
// returns; the last call is exactly end (which may come twice: at e == time and the frame after).
// A time that is not positive goes straight to end.
engine::RoutineHandle Tween(engine::Component* mb, float time, float start, float end,
                            std::function<void(float)> action, std::optional<float> delay = std::nullopt);
engine::RoutineHandle Tween(engine::Component* mb, float time, int start, int end,
                            std::function<void(float)> action, std::optional<float> delay = std::nullopt);

}  // namespace Extensions
}  // namespace helper
