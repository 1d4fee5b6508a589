#pragma once
// Wall clock and local date, injectable so code that reads the date can be tested.

#include <chrono>
#include <ctime>

namespace engine {

class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    static std::tm LocalNow();
    // Fixes the clock at a moment; Advance moves a fixed clock on.
    static void Set(TimePoint now);
    static void Advance(std::chrono::system_clock::duration by);
    static void UseSystem();
};

}  // namespace engine
