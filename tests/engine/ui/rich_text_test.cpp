/*
 * Feeds markup strings to the rich text parser and compares the lines of styled runs that come
 * back. Parsing starts from one base style, and the table writes its expected runs as edits of
 * that same style, so both a run's text and its whole style are compared. Markup the parser cannot
 * read is expected back as ordinary text. Separate tests cover parsing with markup turned off,
 * stripping tags and reading a colour on its own.
 */
#include "engine/ui/rich_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::ui {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};

TextStyle Base() {
    TextStyle s;
    s.size = 20;
    return s;
}
// Passing kWhite stands for "colour unchanged", which holds only while a default TextStyle is
// white: the Size case expects With(kWhite, 40) from a tag that sets no colour.
TextStyle With(Color c, float size = 20, bool bold = false) {
    TextStyle s = Base();
    s.color = c;
    s.size = size;
    s.bold = bold;
    return s;
}

// The outer vector has one entry per line of text and each RichLine has one entry per run. The
// name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct ParseCase {
    const char* name;
    std::string text;
    std::vector<RichLine> lines;
};

class RichTextTest : public testing::TestWithParam<ParseCase> {};

TEST_P(RichTextTest, ParsesIntoStyledRuns) {
    const ParseCase& c = GetParam();
    std::vector<RichLine> lines = ParseRichText(c.text, Base());
    // The size checks are fatal because the loops index the expected lines by the parsed ones.
    ASSERT_EQ(lines.size(), c.lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        ASSERT_EQ(lines[i].size(), c.lines[i].size()) << "line " << i;
        for (size_t j = 0; j < lines[i].size(); ++j) {
            EXPECT_EQ(lines[i][j].text, c.lines[i][j].text) << "line " << i << " run " << j;
            EXPECT_EQ(lines[i][j].style, c.lines[i][j].style) << "line " << i << " run " << j;
        }
    }
}

// A blank line is a line without runs, so LineBreaks has {} as its third entry and expects the \r
// to vanish; empty text still gives one line, written {{}}.
INSTANTIATE_TEST_SUITE_P(
    Markup, RichTextTest,
    testing::Values(
        ParseCase{"Plain", "Score 12", {{{"Score 12", Base()}}}},
        ParseCase{
            "Colour", "a<color=#ff0000>b</color>c", {{{"a", Base()}, {"b", With(kRed)}, {"c", Base()}}}},
        ParseCase{"ColourWithAlpha",
                  "<color=#00ff0080>x</color>",
                  {{{"x", With(Color::FromBytes(0, 255, 0, 128))}}}},
        ParseCase{"ColourName", "<color=red>x</color>", {{{"x", With(kRed)}}}},
        ParseCase{"Size", "<size=40>Big</size>", {{{"Big", With(kWhite, 40)}}}},
        ParseCase{"Bold", "<b>Best</b> 3", {{{"Best", With(kWhite, 20, true)}, {" 3", Base()}}}},
        ParseCase{"Nested",
                  "<size=30><color=#ff0000><b>A</b>B</color>C</size>",
                  {{{"A", With(kRed, 30, true)}, {"B", With(kRed, 30)}, {"C", With(kWhite, 30)}}}},
        ParseCase{"LineBreaks",
                  "one\ntwo\r\n\nfour",
                  {{{"one", Base()}}, {{"two", Base()}}, {}, {{"four", Base()}}}},
        ParseCase{"StyleCarriesOverLines",
                  "<b>a\nb</b>",
                  {{{"a", With(kWhite, 20, true)}}, {{"b", With(kWhite, 20, true)}}}},
        ParseCase{"UnknownTagStays", "<u>x</u>", {{{"<u>x</u>", Base()}}}},
        ParseCase{"BadColourStays", "<color=#12>x</color>", {{{"<color=#12>x</color>", Base()}}}},
        ParseCase{"BadSizeStays", "<size=-3>x", {{{"<size=-3>x", Base()}}}},
        ParseCase{"UnmatchedCloseStays", "a</b>", {{{"a</b>", Base()}}}},
        ParseCase{"LessThanSign", "1 < 2 > 0", {{{"1 < 2 > 0", Base()}}}}, ParseCase{"Empty", "", {{}}}),
    [](const testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

TEST(RichTextOffTest, KeepsTagsAsText) {
    // With markup off the tags stay in the run, yet the newline still splits the text in two.
    std::vector<RichLine> lines = ParseRichText("<b>x</b>\ny", Base(), false);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0][0].text, "<b>x</b>");
    EXPECT_EQ(lines[1][0].text, "y");
}

TEST(RichTextStripTest, RemovesMarkupOnly) {
    EXPECT_EQ(StripRichText("<color=#ffcc00>Gold</color> <b>x2</b>\n<u>u</u>"), "Gold x2\n<u>u</u>");
}

TEST(ParseColorTest, ReadsEveryForm) {
    Color c;
    ASSERT_TRUE(ParseColor("#fff", c));
    EXPECT_EQ(c, kWhite);
    ASSERT_TRUE(ParseColor("#FF000040", c));
    EXPECT_EQ(c, Color::FromBytes(255, 0, 0, 64));
    ASSERT_TRUE(ParseColor("Yellow", c));
    EXPECT_EQ(c, Color::FromHex(0xffff00));
    // For unreadable input only the result is checked, not what c holds afterwards.
    EXPECT_FALSE(ParseColor("#ggg", c));
    EXPECT_FALSE(ParseColor("nocolour", c));
    EXPECT_FALSE(ParseColor("", c));
}

}  // namespace
}  // namespace engine::ui
