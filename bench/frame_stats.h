#pragma once
// What the play benches report: how long each frame took, the median of those times, and the peak
// resident memory of the process.

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

inline double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

inline double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The wall time of each frame, in milliseconds.
class FrameTimes {
public:
    FrameTimes() { ms_.reserve(1 << 16); }

    template <class Frame>
    void Time(Frame&& frame) {
        auto start = std::chrono::steady_clock::now();
        frame();
        ms_.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    // The median frame and the peak memory, as the bench's counters.
    void Report(benchmark::State& state) const {
        state.counters["median_frame_ms"] = Median(ms_);
        state.counters["peak_rss_mb"] = PeakMegabytes();
    }

private:
    std::vector<double> ms_;
};

}  // namespace bench
