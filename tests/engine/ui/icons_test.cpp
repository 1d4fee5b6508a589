// The shared icons: each fills a square of its box, in one stroke width, with nothing that takes a
// press away from the button it sits on.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/icons.h"
#include "engine/ui/image.h"
#include "ui_fixture.h"

namespace engine::ui {
namespace {

using kit::Box;

struct Icon {
    const char* name;
    Object* (*draw)(Object* parent, const Box& box, Color color);
};

const Icon kIcons[] = {
    {"Play", icons::Play},       {"Pause", icons::Pause},       {"Back", icons::Back},
    {"SoundOn", icons::SoundOn}, {"SoundOff", icons::SoundOff}, {"Star", icons::Star},
    {"Lock", icons::Lock},       {"Close", icons::Close},       {"Retry", icons::Retry},
    {"Share", icons::Share},     {"Music", icons::Music},
};

class IconsTest : public UiTest {
protected:
    IconsTest() { canvas = &Of(MakeCanvas(400, 800)); }
    // Every piece of the icon, drawn in the icon's colour.
    static std::vector<Image*> Pieces(Object* icon) { return icon->GetComponentsInChildren<Image>(); }

    Object* canvas;
};

TEST_F(IconsTest, EachFillsASquareOfItsBoxAndDrawsInsideIt) {
    const Color ink = Color::FromHex(0x1F3B57);
    for (const Icon& icon : kIcons) {
        // A wide box: the icon keeps to a square of its height, centred where the box is.
        Object* drawn = icon.draw(canvas, Box::Centred({50, -20}, {300, 200}), ink);
        Step();
        EXPECT_EQ(drawn->Name(), icon.name);
        engine::Rect square = RequireRect(*drawn).ScreenRect();
        EXPECT_NEAR(square.width, 200, 1e-3f) << icon.name;
        EXPECT_NEAR(square.height, 200, 1e-3f) << icon.name;
        EXPECT_NEAR(square.Center().x, 250, 1e-3f) << icon.name;
        EXPECT_NEAR(square.Center().y, 380, 1e-3f) << icon.name;
        std::vector<Image*> pieces = Pieces(drawn);
        ASSERT_FALSE(pieces.empty()) << icon.name;
        for (Image* piece : pieces) {
            std::string what = std::string(icon.name) + "/" + piece->object().Name();
            engine::Rect r = piece->GetRectTransform().ScreenRect();
            EXPECT_TRUE(r.XMin() >= square.XMin() - 1e-3f && r.XMax() <= square.XMax() + 1e-3f &&
                        r.YMin() >= square.YMin() - 1e-3f && r.YMax() <= square.YMax() + 1e-3f)
                << what << " leaves the icon's square";
            EXPECT_FALSE(piece->RaycastTarget()) << what;
            EXPECT_EQ(piece->GetColor(), ink) << what;
        }
        drawn->SetActive(false);
    }
}

TEST_F(IconsTest, TheirBarsShareOneStrokeWidth) {
    constexpr float kSide = 100;
    for (const Icon& icon : kIcons) {
        Object* drawn = icon.draw(canvas, Box::Centred({0, 0}, {kSide, kSide}), Color::White());
        // The share icon's links are lighter than the strokes, to leave its dots room.
        float width = std::string(icon.name) == "Share" ? 0.8f * 13 : 13;
        for (Image* piece : Pieces(drawn))
            if (piece->object().Name() == "Stroke")
                EXPECT_NEAR(piece->GetRectTransform().SizeDelta().y, width, 1e-3f) << icon.name;
        drawn->SetActive(false);
    }
}

}  // namespace
}  // namespace engine::ui
