/*
 * Checks how an image turns its settings into a draw command. The fill and aspect functions are
 * tried first on plain rectangles, without a canvas. The image tests then build a 400x800 canvas,
 * run a frame with Step and read the quad left in Draw2D::Commands. Screen positions count from
 * the lower-left corner, so a box centred on that canvas has its middle at (200, 400).
 */
#include "engine/ui/image.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image_geometry.h"
#include "ui_fixture.h"

namespace engine::ui {
namespace {

struct FillCase {
    const char* name;
    FillMethod method;
    float amount;
    int origin;
    engine::Rect visible;  // of a 100x50 rectangle at (0, 0)
};

class FillTest : public testing::TestWithParam<FillCase> {};

// Origin 1 measures the filled part from the far edge: a fifth of height 50 from the top is 10
// units, starting at 40. Amounts outside 0..1 act as the nearer limit. A radial fill is no smaller
// rectangle, so its region stays whole.
TEST_P(FillTest, ShowsTheFilledPart) {
    const FillCase& c = GetParam();
    Fill fill = MakeFill(c.method, c.amount, c.origin, true);
    engine::Rect r = FilledRegion({0, 0, 100, 50}, fill);
    EXPECT_FLOAT_EQ(r.x, c.visible.x);
    EXPECT_FLOAT_EQ(r.y, c.visible.y);
    EXPECT_FLOAT_EQ(r.width, c.visible.width);
    EXPECT_FLOAT_EQ(r.height, c.visible.height);
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, FillTest,
    testing::Values(FillCase{"HorizontalFromLeft", FillMethod::Horizontal, 0.25f, 0, {0, 0, 25, 50}},
                    FillCase{"HorizontalFromRight", FillMethod::Horizontal, 0.25f, 1, {75, 0, 25, 50}},
                    FillCase{"VerticalFromBottom", FillMethod::Vertical, 0.5f, 0, {0, 0, 100, 25}},
                    FillCase{"VerticalFromTop", FillMethod::Vertical, 0.2f, 1, {0, 40, 100, 10}},
                    FillCase{"AboveOneClamps", FillMethod::Horizontal, 1.7f, 0, {0, 0, 100, 50}},
                    FillCase{"BelowZeroClamps", FillMethod::Vertical, -2.0f, 0, {0, 0, 100, 0}},
                    FillCase{"RadialKeepsTheRect", FillMethod::Radial360, 0.3f, 2, {0, 0, 100, 50}}),
    [](const testing::TestParamInfo<FillCase>& info) { return info.param.name; });

// The valid range depends on the method: 2 is too high for a horizontal fill, while a radial one
// takes 3. The two bad origins, 2 and -1, give the two warnings.
TEST(FillOriginTest, OutOfRangeOriginIsLoggedAndReadAsZero) {
    LogCapture log;
    EXPECT_EQ(MakeFill(FillMethod::Horizontal, 1, 2, true).origin, 0);
    EXPECT_EQ(MakeFill(FillMethod::Radial360, 1, 3, true).origin, 3);
    EXPECT_EQ(MakeFill(FillMethod::Radial360, 1, -1, true).origin, 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

// The pivot shares out the room left over: a square in 200x100 leaves 100 units across, so the
// default centre pivot starts it at 50. An aspect of 0 returns the rectangle unchanged.
TEST(FitAspectTest, FitsInsideAndPlacesByPivot) {
    engine::Rect wide{0, 0, 200, 100};
    engine::Rect r = FitAspect(wide, 1.0f);
    EXPECT_EQ(r, engine::Rect(50, 0, 100, 100));
    EXPECT_EQ(FitAspect(wide, 1.0f, {0, 0}), engine::Rect(0, 0, 100, 100));
    EXPECT_EQ(FitAspect({0, 0, 100, 200}, 2.0f, {0.5f, 1}), engine::Rect(0, 150, 100, 50));
    EXPECT_EQ(FitAspect(wide, 0.0f), wide);
}

class ImageTest : public UiTest {};

// The command carries the image's full rectangle with the fill beside it; the quad is not cut down
// to 60% here.
TEST_F(ImageTest, DrawsItsSpriteFillAndColourIntoItsScreenRectangle) {
    Canvas* canvas = MakeCanvas(400, 800);
    Image* image = ImageBox("Bar", &Of(canvas), {0, 0}, {200, 40});
    auto sprite = Sprite::RoundedRect({2, 0.4f}, 0.1f);
    image->SetSprite(sprite);
    image->SetColor({1, 0.5f, 0, 1});
    image->SetType(ImageType::Filled);
    image->SetFillMethod(FillMethod::Horizontal);
    image->SetFillAmount(0.6f);
    image->SetFillOrigin(1);
    Step();
    ASSERT_EQ(Draw2D::Commands().size(), 1u);
    const QuadCommand& q = Draw2D::Commands()[0].quad;
    EXPECT_EQ(q.rect, engine::Rect(100, 380, 200, 40));
    EXPECT_EQ(q.sprite, sprite);
    EXPECT_EQ(q.color, Color(1, 0.5f, 0, 1));
    EXPECT_EQ(q.fill.method, FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(q.fill.amount, 0.6f);
    EXPECT_EQ(q.fill.origin, 1);
}

// The amount of 0 stays set throughout, so the switch to Filled alone makes the quad disappear.
TEST_F(ImageTest, SimpleImagesIgnoreTheFillAndEmptyFillsDrawNothing) {
    Canvas* canvas = MakeCanvas(400, 800);
    Image* image = ImageBox("Bar", &Of(canvas), {0, 0}, {200, 40});
    image->SetFillAmount(0);
    Step();
    ASSERT_EQ(Draw2D::Commands().size(), 1u);
    EXPECT_EQ(Draw2D::Commands()[0].quad.fill.method, FillMethod::None);
    image->SetType(ImageType::Filled);
    Step();
    EXPECT_TRUE(Draw2D::Commands().empty());
}

// The circle is as wide as it is high, so it shrinks to the box's height of 100 and is centred
// across its 200.
TEST_F(ImageTest, PreserveAspectFitsTheSprite) {
    Canvas* canvas = MakeCanvas(400, 800);
    Image* image = ImageBox("Icon", &Of(canvas), {0, 0}, {200, 100});
    image->SetSprite(Sprite::Circle(1));
    image->SetPreserveAspect(true);
    Step();
    ASSERT_EQ(Draw2D::Commands().size(), 1u);
    EXPECT_EQ(Draw2D::Commands()[0].quad.rect, engine::Rect(150, 350, 100, 100));
}

// Alpha is 0.8 * 0.5 = 0.4. At scale 2 the offset of 10 units becomes 20 pixels, putting the dot's
// centre at (220, 400) and its 40-pixel square at (200, 380).
TEST_F(ImageTest, GroupAlphaMultipliesAndScaleFollowsTheCanvas) {
    Canvas* canvas = MakeCanvas(400, 800);
    canvas->SetScaleFactor(2);
    RectTransform* panel = Box("Panel", &Of(canvas), {0, 0}, {100, 100});
    Of(panel).AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Image* image = ImageBox("Dot", &Of(panel), {10, 0}, {20, 20});
    image->SetColor({1, 1, 1, 0.8f});
    Step();
    ASSERT_EQ(Draw2D::Commands().size(), 1u);
    const QuadCommand& q = Draw2D::Commands()[0].quad;
    EXPECT_FLOAT_EQ(q.color.a, 0.4f);
    EXPECT_EQ(q.rect, engine::Rect(200, 380, 40, 40));
}

// The size is read without a Step, so SetNativeSize must take effect at once.
TEST_F(ImageTest, NativeSizeUsesTheSpritesPixels) {
    Canvas* canvas = MakeCanvas(400, 800);
    Image* image = ImageBox("Icon", &Of(canvas), {0, 0}, {10, 10});
    image->SetSprite(
        Sprite::FromTexture(Texture::FromPixels(std::vector<std::uint8_t>(64 * 32 * 4, 255), 64, 32)));
    image->SetNativeSize();
    EXPECT_EQ(image->GetRectTransform().Size(), glm::vec2(64, 32));
}

}  // namespace
}  // namespace engine::ui
