#pragma once
// The tween library's entry point: makes tweens and sequences, and ticks, kills and completes them.
//
// Every new value tween has the ease OutQuad (kDefaultEase), plays once, on scaled time, with no delay.
// Start values are read when a tween starts playing, after its delay. A tween made during a tick first
// moves on the next tick, and a tick whose time step is 0 leaves a tween untouched, so scaled tweens stand
// still while the time scale is 0. Callbacks may make, kill and complete tweens at any point.
// What a callback, getter or setter throws is logged with the path of the owner the tween is linked to
// (SetLink) and the tick goes on: a throwing callback is as if it had returned, a tween whose getter
// or setter throws is killed (inside a sequence, with its sequence).
// Bad arguments are logged and replaced (negative times by 0, missing functions by a dead handle).
// Main thread only.

#include <concepts>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include <glm/ext/quaternion_float.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/color.h"
#include "engine/tween/path.h"
#include "engine/tween/tween.h"

namespace engine {

template <class T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, glm::vec2> || std::same_as<T, glm::vec3> ||
    std::same_as<T, glm::vec4> || std::same_as<T, Color> || std::same_as<T, glm::quat>;

class Tweens {
public:
    // Tweens what `getter` reads to `end` in `duration` seconds, writing through `setter`.
    template <Tweenable T>
    static Tween To(Getter<std::type_identity_t<T>> getter, Setter<std::type_identity_t<T>> setter,
                    const T& end, float duration);
    // Tweens from `from` to `to`, handing each value to `onValue`.
    template <Tweenable T>
    static Tween Value(const T& from, const T& to, float duration, Setter<std::type_identity_t<T>> onValue);
    // Moves along a path that starts where the point stands and runs through `waypoints`. The ease runs
    // over the length (a linear ease is constant speed); eases that overshoot stop at the ends.
    static Tween Path(Getter<glm::vec3> getter, Setter<glm::vec3> setter, std::vector<glm::vec3> waypoints,
                      float duration, PathType type = PathType::Linear, int resolution = 10);
    // Shakes about the start point and returns to it exactly; the ease is linear unless set. `vibrato`
    // shakes per second, each turned by up to `randomness` degrees from the opposite of the last.
    static Tween Shake(Getter<glm::vec3> getter, Setter<glm::vec3> setter, float duration, glm::vec3 strength,
                       int vibrato = 10, float randomness = 90, bool fadeOut = true, uint32_t seed = 0);
    static Tween Shake(Getter<glm::vec3> getter, Setter<glm::vec3> setter, float duration, float strength,
                       int vibrato = 10, float randomness = 90, bool fadeOut = true, uint32_t seed = 0);
    // Calls `callback` after `seconds`; the call is its completion step, so completing it calls it now.
    static Tween DelayedCall(float seconds, std::function<void()> callback);
    static Sequence NewSequence();

    // Called once per frame by the frame loop, after the per-frame hooks.
    static void Tick(float scaledDeltaTime, float unscaledDeltaTime);

    // Top-level tweens and sequences only; tweens inside a sequence go with it. Each returns how many it
    // reached. With `complete`, each jumps to its end first; endless loops are just killed.
    static int Kill(const void* target, bool complete = false);
    static int KillAll(bool complete = false);
    // Brings running tweens to their end (see Tween::Complete); endless loops keep playing.
    static int Complete(const void* target);
    static int CompleteAll();

    static bool IsTweening(const void* target);
    static int ActiveCount();
};

}  // namespace engine
