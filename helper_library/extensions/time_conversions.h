#pragma once
// Dates against the engine's clock (settable in tests), and hours-minutes-seconds to seconds.

#include <chrono>
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/time/clock.h"

namespace helper::Extensions {

using TimeSpan = std::chrono::system_clock::duration;

// dt - now: how long until dt (negative once it has passed).
TimeSpan GetTimeToNow(engine::Clock::TimePoint dt);
// now - dt: how long since dt.
TimeSpan GetTimeFromNow(engine::Clock::TimePoint dt);
// dt as whole milliseconds since 1970-01-01 00:00 UTC, the fraction cut off.
std::int64_t GetUnixMillisecond(engine::Clock::TimePoint dt);
// The whole parts of x, y and z as hours, minutes and seconds, in seconds: (1.9, 2.9, 3.9) is 3723.
double ToSecondsFrom_HourMinutesSeconds(glm::vec3 v);

}  // namespace helper::Extensions
