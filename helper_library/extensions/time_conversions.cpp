#include "helper_library/extensions/time_conversions.h"

#include <cmath>

namespace helper::Extensions {

TimeSpan GetTimeToNow(engine::Clock::TimePoint dt) {
    return dt - engine::Clock::Now();
}

TimeSpan GetTimeFromNow(engine::Clock::TimePoint dt) {
    return engine::Clock::Now() - dt;
}

std::int64_t GetUnixMillisecond(engine::Clock::TimePoint dt) {
    // duration_cast cuts towards zero, as the fraction is dropped on both sides of 1970.
    return std::chrono::duration_cast<std::chrono::milliseconds>(dt.time_since_epoch()).count();
}

double ToSecondsFrom_HourMinutesSeconds(glm::vec3 v) {
    return std::trunc(v.x) * 3600.0 + std::trunc(v.y) * 60.0 + std::trunc(v.z);
}

}  // namespace helper::Extensions
