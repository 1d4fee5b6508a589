/*
 * Serves the wall-clock time from the system, or from g_fixed while that holds a value; LocalNow
 * derives its date from Now and so follows the same switch.
 */
#include "engine/time/clock.h"

#include <optional>

namespace engine {
namespace {
std::optional<Clock::TimePoint> g_fixed;
}

Clock::TimePoint Clock::Now() {
    return g_fixed ? *g_fixed : std::chrono::system_clock::now();
}

std::tm Clock::LocalNow() {
    std::time_t t = std::chrono::system_clock::to_time_t(Now());
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

void Clock::Set(TimePoint now) {
    g_fixed = now;
}
void Clock::Advance(std::chrono::system_clock::duration by) {
    // Advancing a running clock first freezes it at the present moment.
    if (!g_fixed) g_fixed = std::chrono::system_clock::now();
    *g_fixed += by;
}
void Clock::UseSystem() {
    g_fixed.reset();
}

}  // namespace engine
