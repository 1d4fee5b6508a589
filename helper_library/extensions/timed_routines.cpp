/*
 * Builds delayed calls and tweens as coroutines and hands them to a behaviour. Each public
 * function wraps its action in CallAfter or RunTween and passes the routine to Start, the one
 * place that checks for a missing behaviour. The overload with a delay in seconds discards the
 * handle, so its caller gets nothing to stop the call with.
 */
#include "helper_library/extensions/timed_routines.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/time/time.h"

namespace helper::Extensions {
namespace {

// Parameters are copied into the routine's frame, so nothing here refers to the caller.
engine::Routine CallAfter(engine::WaitAwaiter wait, std::function<void()> action) {
    co_await wait;
    action();
}

engine::Routine RunTween(float time, float start, float end, std::function<void(float)> action,
                         std::optional<float> delay) {
    // An explicit delay of 0 still goes through the wait; an empty optional skips it.
    if (delay) co_await engine::WaitSeconds(*delay);
    // Read after the delay, so that waiting does not use up the tween's own time.
    const float t0 = engine::Time::TimeSinceStartup();
    while (true) {
        const float elapsed = engine::Time::TimeSinceStartup() - t0;
        if (elapsed > time) {
            // Passes end itself, since a frame seldom lands exactly on time and the interpolation
            // could round to a value beside it.
            action(end);
            co_return;
        }
        // With a time of 0 the first pass has elapsed 0 and gets past the check above; this test
        // avoids 0 / 0 and yields end.
        const float f = time > 0 ? std::clamp(elapsed / time, 0.0f, 1.0f) : 1.0f;
        // From 0 to 10 over 1 s, an elapsed 0.25 gives 2.5.
        action(start + (end - start) * f);
        co_await engine::WaitFrame();
    }
}

// A routine of mb; none (logged) without a behaviour to run it.
engine::RoutineHandle Start(engine::Component* mb, engine::Routine routine) {
    if (!mb) {
        engine::Log::Error("A delayed call or tween needs a behaviour to run on");
        return {};
    }
    return mb->StartRoutine(std::move(routine));
}

}  // namespace

void Invoke(engine::Component* mb, float delay, std::function<void()> action) {
    Start(mb, CallAfter(engine::WaitSeconds(delay), std::move(action)));
}

engine::RoutineHandle Invoke(engine::Component* mb, engine::WaitAwaiter instruction,
                             std::function<void()> action) {
    return Start(mb, CallAfter(std::move(instruction), std::move(action)));
}

engine::RoutineHandle Invoke(engine::Component* mb, WaitCondition condition, std::function<void()> action) {
    // The action runs once keepWaiting returns false.
    return Start(mb, CallAfter(engine::WaitWhile(std::move(condition.keepWaiting)), std::move(action)));
}

engine::RoutineHandle Tween(engine::Component* mb, float time, float start, float end,
                            std::function<void(float)> action, std::optional<float> delay) {
    return Start(mb, RunTween(time, start, end, std::move(action), delay));
}

engine::RoutineHandle Tween(engine::Component* mb, float time, int start, int end,
                            std::function<void(float)> action, std::optional<float> delay) {
    // The casts select the float overload; passing the ints on would make this function call
    // itself without end.
    return Tween(mb, time, static_cast<float>(start), static_cast<float>(end), std::move(action), delay);
}

}  // namespace helper::Extensions
