/*
 * Checks the path from text to glyph pixels: UTF-8 decoding, font measurements, and the atlas that
 * holds rasterised glyphs. Fonts come from a cache keyed by name and size, and each gives access
 * to its own atlas. Where no real metrics are available, measurements fall back to an estimate
 * that depends only on character count and pixel size.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/text.h"

namespace engine {
namespace {

TEST(Utf8Test, DecodesCodePointsAndReplacesBadBytes) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<char32_t> expected;
    };
    // A sequence that breaks off gives one U+FFFD per byte, but one that is complete in form and
    // encodes a forbidden value gives a single U+FFFD for all its bytes. The "\x80" literal is
    // split from "a" because the hex escape would otherwise swallow the letter.
    const Case cases[] = {
        {"ascii", "Ab", {'A', 'b'}},
        {"two bytes", "\xC3\xA9", {0xE9}},
        {"three bytes", "\xE2\x82\xAC", {0x20AC}},
        {"four bytes", "\xF0\x9F\x98\x80", {0x1F600}},
        {"stray continuation",
         "\x80"
         "a",
         {0xFFFD, 'a'}},
        {"cut short", "a\xE2\x82", {'a', 0xFFFD, 0xFFFD}},
        {"overlong", "\xC0\xAF", {0xFFFD}},
        {"surrogate", "\xED\xA0\x80", {0xFFFD}},
    };
    for (const Case& c : cases) {
        std::vector<char32_t> got;
        // NextCodePoint moves i forward itself. It must advance by at least one byte even on bad
        // input, or this loop would not end.
        for (std::size_t i = 0; i < c.text.size();) got.push_back(NextCodePoint(c.text, i));
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

TEST(FontTest, RealMetricsMeasureGlyphWidths) {
    auto font = Font::Get("DejaVuSans", 32);
    if (!font->HasRealMetrics()) GTEST_SKIP() << "fonts-dejavu-core is not installed";
    EXPECT_EQ(font, Font::Get("DejaVuSans", 32)) << "fonts are cached";
    EXPECT_LT(font->MeasureText("iii"), font->MeasureText("WWW"));
    // Widths simply add up, so no kerning is applied between letters.
    EXPECT_FLOAT_EQ(font->MeasureText("ab"), font->MeasureText("a") + font->MeasureText("b"));
    EXPECT_FLOAT_EQ(font->MeasureText("ab\ncdef"), font->MeasureText("ab")) << "one line only";
    EXPECT_GT(Font::Get("DejaVuSans-Bold", 32)->MeasureText("Score"), font->MeasureText("Score"));
    EXPECT_NEAR(font->Ascent() + font->Descent(), 32 * 1.16f, 4);
    // The block is as wide as its widest line. Its height is one ascent plus descent, with a line
    // height added for the second line.
    glm::vec2 block = font->MeasureBlock("ab\ncdef");
    EXPECT_FLOAT_EQ(block.x, font->MeasureText("cdef"));
    EXPECT_FLOAT_EQ(block.y, font->Ascent() + font->Descent() + font->LineHeight());
}

TEST(FontTest, UnknownNamesUseTheEstimate) {
    LogCapture log;
    // A name that looks like a path is treated like any unknown name and gets the estimate.
    auto font = Font::Get("../../etc/passwd", 20);
    EXPECT_FALSE(font->HasRealMetrics());
    // The estimate is 0.6 of the pixel size per character, 4 * 0.6 * 20 = 48, and 0.8 of it for
    // the ascent, 16.
    EXPECT_FLOAT_EQ(font->MeasureText("abcd"), 4 * 0.6f * 20);
    EXPECT_FLOAT_EQ(font->Ascent(), 16);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "not known"));
    EXPECT_EQ(Font::Get("DejaVuSans", 100000)->PixelSize(), Font::kMaxPixelSize);
}

TEST(GlyphAtlasTest, GlyphsAreRasterisedOnceAndSurviveGrowth) {
    auto font = Font::Get("DejaVuSans", 96);
    GlyphAtlas& atlas = font->Atlas();
    const Glyph& a = atlas.Get('A');
    EXPECT_GT(a.size.x, 10);
    EXPECT_GT(a.advance, 0);
    int count = atlas.GlyphCount();
    atlas.Get('A');
    EXPECT_EQ(atlas.GlyphCount(), count);
    EXPECT_EQ(atlas.Get(' ').size, glm::vec2(0.0f)) << "blanks take no room";

    // Copied by value, so the old box is still there to compare after the atlas has grown.
    const Glyph before = atlas.Get('A');
    auto texture = atlas.GetTexture();
    int height = texture->Height();
    // Feeds in new code points until the texture gets taller; the bound at 0x600 stops the loop if
    // it never does.
    for (char32_t c = 0x100; texture->Height() == height && c < 0x600; ++c) atlas.Get(c);
    ASSERT_GT(texture->Height(), height) << "enough glyphs to grow the atlas";
    EXPECT_EQ(atlas.GetTexture(), texture) << "the texture object stays";
    const Glyph after = atlas.Get('A');
    EXPECT_EQ(after.atlasMin, before.atlasMin);
    // The glyph's pixels are still where its box says.
    const auto& px = texture->Pixels();
    // Counts pixels in the glyph's box whose alpha, the fourth byte, is above half. Growth that
    // moved the pixels but not the box would leave the count too low.
    int covered = 0;
    for (int y = int(after.atlasMin.y); y < int(after.atlasMax.y); ++y)
        for (int x = int(after.atlasMin.x); x < int(after.atlasMax.x); ++x)
            if (px[(static_cast<size_t>(y) * texture->Width() + x) * 4 + 3] > 128) ++covered;
    EXPECT_GT(covered, 50);
}

}  // namespace
}  // namespace engine
