// The stand-in services' call records keep the latest calls in order, and no more than a bound, however
// long the session.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/call_record.h"

namespace engine {
namespace {

TEST(CallRecordTest, KeepsTheLatestCallsInOrderWithinItsBound) {
    std::vector<int> calls;
    for (int call = 0; call < 10 * static_cast<int>(kCallsKept); ++call) {
        AppendRecord(calls, call);
        ASSERT_LE(calls.size(), 2 * kCallsKept);
        ASSERT_EQ(calls.back(), call);
    }
    ASSERT_GE(calls.size(), kCallsKept);
    for (size_t i = 1; i < calls.size(); ++i) ASSERT_EQ(calls[i], calls[i - 1] + 1) << "none dropped between";
    std::vector<int> few;
    for (int call = 0; call < 5; ++call) AppendRecord(few, call);
    EXPECT_EQ(few, (std::vector<int>{0, 1, 2, 3, 4})) << "a short session keeps every call";
}

}  // namespace
}  // namespace engine
