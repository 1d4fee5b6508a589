/*
 * Runs FormEscape over a table of inputs: unreserved characters pass through, a space becomes a
 * plus sign, and other bytes become a percent sign with two hex digits.
 */
#include "engine/net/form_escape.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FormEscapeTest, EscapesEverythingButUnreservedCharacters) {
    struct Case {
        std::string input;
        std::string expected;
    };
    // The nul case passes its length, since a string built from the literal alone would end at the
    // zero byte.
    const Case cases[] = {
        {"", ""},
        {"AZaz09-_.~", "AZaz09-_.~"},
        {"a b", "a+b"},
        {"1+1=2", "1%2B1%3D2"},
        {"a&b/c?d#e%f", "a%26b%2Fc%3Fd%23e%25f"},
        {"\"quoted\" 'x'", "%22quoted%22+%27x%27"},
        {"line\nbreak\ttab", "line%0Abreak%09tab"},
        {std::string("nul\0byte", 8), "nul%00byte"},
        {"caf\xC3\xA9", "caf%C3%A9"},  // UTF-8 bytes each escaped, upper-case hex
        {"\x7F\xFF", "%7F%FF"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormEscape(c.input), c.expected) << "input: " << c.input;
}

}  // namespace
}  // namespace engine
