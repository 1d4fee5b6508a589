// ASCII case folding: letters only, so bytes of UTF-8 text pass through untouched.

#include "engine/core/ascii.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(AsciiTest, LowersAsciiLettersAndLeavesEveryOtherByte) {
    struct Case {
        std::string_view in, out;
    } cases[] = {
        {"", ""},
        {"Escape", "escape"},
        {"HTTPS", "https"},
        {"a-Z_09 @[`{", "a-z_09 @[`{"},
        {"\xC3\x84pfel", "\xC3\x84pfel"},  // UTF-8 capital A with diaeresis stays as it is
    };
    for (const Case& c : cases) EXPECT_EQ(ToLowerAscii(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace engine
