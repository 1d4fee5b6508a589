/*
 * Checks sprites and textures as plain data, without drawing them: shape parameters, polygon
 * triangulation, texture regions, and PNG writing and decoding. Bad input is a running theme:
 * sprite and texture factories still return a usable object and log a warning, while Replace,
 * Decode and WritePng report failure through their result. Pixel data is RGBA with the bottom row
 * first.
 */
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/image_codec.h"
#include "engine/render/polygon_triangulation.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

// Adds up the triangles' areas, each being half the cross product of two edges. For (0,0), (2,0),
// (2,1) the cross product is 2 * 1 - 0 * 2 = 2, so the area is 1. The total proves the outline is
// covered only together with the sign check, as a flipped triangle would subtract.
float TriangulatedArea(const std::vector<glm::vec2>& p, const std::vector<std::uint16_t>& t) {
    float area = 0;
    // Written as i + 2 < size because size - 2 would wrap around for an empty list.
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        glm::vec2 a = p[t[i]], b = p[t[i + 1]], c = p[t[i + 2]];
        float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        EXPECT_GT(cross, 0) << "triangles come out counter-clockwise";
        area += cross * 0.5f;
    }
    return area;
}

TEST(SpriteTest, ShapesKeepTheirParameters) {
    auto ring = Sprite::Ring(2, 0.25f);
    EXPECT_EQ(ring->Shape(), SpriteShape::Ring);
    EXPECT_EQ(ring->Size(), glm::vec2(2, 2));
    EXPECT_FLOAT_EQ(ring->Thickness(), 0.25f);
    auto rounded = Sprite::RoundedRect({3, 1}, 2.0f);
    // The shorter side is 1, so the requested 2 is cut to 0.5.
    EXPECT_FLOAT_EQ(rounded->Radius(), 0.5f) << "a radius never exceeds half the shorter side";
    auto grad = Sprite::Gradient({1, 4}, Color(1, 0, 0), Color(0, 0, 1));
    EXPECT_EQ(grad->GradientTop(), Color(1, 0, 0));
    // Bounds are centred on the origin: a 1 by 4 sprite starts at (-0.5, -2).
    EXPECT_EQ(grad->LocalBounds(), Rect(-0.5f, -2, 1, 4));
}

TEST(SpriteTest, BadSizesFallBackToOne) {
    LogCapture log;
    EXPECT_EQ(Sprite::Circle(-3)->Size(), glm::vec2(1, 1));
    // Only the bad side is replaced; the valid height of 2 stays.
    EXPECT_EQ(Sprite::Rect({0, 2})->Size(), glm::vec2(1, 2));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

TEST(SpriteTest, PolygonsTriangulateConcaveOutlinesOfEitherWinding) {
    // An L shape of area 3, clockwise.
    std::vector<glm::vec2> l = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    auto sprite = Sprite::Polygon(l);
    // A simple outline of n points gives n - 2 triangles: six points, four triangles, twelve
    // indices.
    EXPECT_EQ(sprite->Triangles().size(), 12u);
    EXPECT_NEAR(TriangulatedArea(l, sprite->Triangles()), 3.0f, 1e-5f);
    EXPECT_EQ(sprite->Size(), glm::vec2(2, 2));
    EXPECT_EQ(sprite->Pivot(), glm::vec2(0, 0)) << "points stay where they are";
    // The same outline in reverse order, which must give the same area and still counter-clockwise
    // triangles.
    std::vector<glm::vec2> ccw(l.rbegin(), l.rend());
    EXPECT_NEAR(TriangulatedArea(ccw, TriangulatePolygon(ccw)), 3.0f, 1e-5f);
}

TEST(SpriteTest, DegeneratePolygonsNeverHang) {
    LogCapture log;
    auto tooFew = Sprite::Polygon({{0, 0}, {1, 1}});
    // Two points enclose nothing, so the result is a rectangle sprite instead of a null pointer.
    EXPECT_EQ(tooFew->Shape(), SpriteShape::Rect);
    // A bow tie crosses itself; whatever comes out, the call returns.
    auto bowTie = TriangulatePolygon({{0, 0}, {2, 2}, {2, 0}, {0, 2}});
    // Four points can give at most two triangles, hence six indices.
    EXPECT_LE(bowTie.size(), 6u);
    EXPECT_TRUE(TriangulatePolygon({{0, 0}, {1, 0}, {2, 0}}).empty()) << "collinear points have no area";
}

TEST(SpriteTest, TexturesBecomeSpritesAtOneHundredPixelsPerUnit) {
    auto tex = Texture::FromPixels(std::vector<std::uint8_t>(200 * 50 * 4, 255), 200, 50, "icon");
    auto sprite = Sprite::FromTexture(tex);
    EXPECT_EQ(sprite->Shape(), SpriteShape::Texture);
    // 200 / 100 = 2 units wide and 50 / 100 = 0.5 high.
    EXPECT_EQ(sprite->Size(), glm::vec2(2.0f, 0.5f));
    EXPECT_EQ(sprite->Pivot(), glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(sprite->Name(), "icon");
    auto part = Sprite::FromTexture(tex, Rect(150, 0, 100, 50), {0, 0}, 50);
    // The region would run from x 150 to 250 in a texture 200 wide, so 50 pixels remain. At 50
    // pixels per unit that makes one unit.
    EXPECT_EQ(part->TextureRect(), Rect(150, 0, 50, 50)) << "clamped to the texture";
    EXPECT_EQ(part->Size(), glm::vec2(1, 1));
}

TEST(TextureTest, InvalidPixelsGiveOneWhitePixel) {
    LogCapture log;
    // A 2 by 2 texture needs 16 bytes and gets 10.
    auto t = Texture::FromPixels(std::vector<std::uint8_t>(10), 2, 2);
    EXPECT_EQ(t->Width(), 1);
    EXPECT_EQ(t->Pixels(), (std::vector<std::uint8_t>{255, 255, 255, 255}));
    auto huge = Texture::FromPixels({}, Texture::kMaxSide + 1, 1);
    EXPECT_EQ(huge->Width(), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    auto a = Texture::FromPixels({1, 2, 3, 4}, 1, 1), b = Texture::FromPixels({1, 2, 3, 4}, 1, 1);
    // Equal pixels do not make equal textures: each object has its own id.
    EXPECT_NE(a->Id(), b->Id());
}

TEST(TextureTest, ReplaceKeepsTheObjectAndRefusesBadData) {
    auto t = Texture::FromPixels({1, 2, 3, 4}, 1, 1);
    auto version = t->Version();
    LogCapture log;
    EXPECT_FALSE(t->Replace({1, 2, 3}, 1, 1));
    // A refused replace must leave the version alone, since a rise stands for changed pixels.
    EXPECT_EQ(t->Version(), version);
    EXPECT_TRUE(t->Replace(std::vector<std::uint8_t>(16, 9), 2, 2));
    EXPECT_EQ(t->Width(), 2);
    EXPECT_GT(t->Version(), version);
}

TEST(TextureTest, PngRoundTripKeepsRowsBottomToTop) {
    // Bottom row red, top row blue.
    std::vector<std::uint8_t> px = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};
    auto path = std::filesystem::path(::testing::TempDir()) / "roundtrip.png";
    ASSERT_TRUE(WritePng(path, px, 2, 2));
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep the compiler from reading this line as
    // a function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto decoded = Texture::Decode(bytes, "roundtrip");
    ASSERT_TRUE(decoded);
    // A row flip made only while writing or only while decoding would swap the red and blue rows
    // here.
    EXPECT_EQ(decoded->Pixels(), px);
}

TEST(TextureTest, UndecodableDataReadsNone) {
    LogCapture log;
    EXPECT_EQ(Texture::Decode({}, "empty"), nullptr);
    EXPECT_EQ(Texture::Decode({'n', 'o', 't', ' ', 'p', 'n', 'g'}, "junk"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "junk"));
    // One RGBA pixel needs four bytes, so three are refused.
    EXPECT_FALSE(WritePng(std::filesystem::path(::testing::TempDir()) / "bad.png", {1, 2, 3}, 1, 1));
}

}  // namespace
}  // namespace engine
