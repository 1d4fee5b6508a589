// The log from many threads at once: every line reaches every capture whole, none lost.

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace engine {
namespace {

TEST(LogThreads, LinesFromWorkersAndTheMainThreadAllReachACaptureWhole) {
    constexpr int kWorkers = 4;
    constexpr int kLines = 2000;
    const bool wasEnabled = Log::Enabled();
    Log::SetEnabled(false);  // captures see every line; the terminal stays quiet
    LogCapture capture;
    auto writeLines = [](int writer) {
        for (int i = 0; i < kLines; ++i) {
            // Long enough that a torn copy would show.
            Log::Write(
                i % 2 ? LogLevel::Warning : LogLevel::Info,
                "writer " + std::to_string(writer) + " line " + std::to_string(i) + std::string(40, '.'));
        }
    };
    std::vector<std::thread> workers;
    for (int w = 1; w <= kWorkers; ++w) workers.emplace_back(writeLines, w);
    {
        LogCapture shortLived;  // attached and detached while the workers write
        writeLines(0);
        // Reading while others write.
        EXPECT_TRUE(capture.Contains("writer 0 line 7"));
        EXPECT_GE(shortLived.Count(LogLevel::Info), static_cast<size_t>(kLines / 2));
    }
    for (std::thread& t : workers) t.join();
    Log::SetEnabled(wasEnabled);

    const std::vector<LogEntry> entries = capture.Entries();
    ASSERT_EQ(entries.size(), static_cast<size_t>((kWorkers + 1) * kLines));
    std::vector<int> next(kWorkers + 1, 0);
    for (const LogEntry& e : entries) {
        int writer = -1, line = -1;
        ASSERT_EQ(std::sscanf(e.text.c_str(), "writer %d line %d", &writer, &line), 2) << e.text;
        ASSERT_TRUE(writer >= 0 && writer <= kWorkers) << e.text;
        // Each writer's lines arrive in the order it wrote them.
        EXPECT_EQ(line, next[writer]++) << e.text;
        EXPECT_EQ(e.text.size(), e.text.find('.') + 40) << e.text;
        EXPECT_EQ(e.level, line % 2 ? LogLevel::Warning : LogLevel::Info);
    }
    EXPECT_EQ(capture.Count(LogLevel::Warning), static_cast<size_t>((kWorkers + 1) * kLines / 2));
}

}  // namespace
}  // namespace engine
