// The widget kit: where its canvas, cards and buttons land on phones of three shapes, what a press
// does (the caller's sound, then the action, dropped with its owner), and the safe area it follows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_cover.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_kit.h"
#include "ui_fixture.h"

namespace engine::ui {
namespace {

using kit::Box;

// The design size in canvas units. Boxes in these tests are given in it and reach the screen
// multiplied by the canvas scale.
constexpr glm::vec2 kReference{1080, 1920};

// The scale is the smaller of width / 1080 and height / 1920, so neither side of the reference is
// cut off.
struct Shape {
    const char* label;
    int width, height;
    float scale;  // the canvas scale that keeps all of the reference on screen
};

// The first shape has the reference's own proportions, so both ratios agree. On 360 by 780 the
// width decides (0.333 against 0.406), and on 600 by 800 the height does (0.417 against 0.556).
// The labels become test names and so use underscores.
const Shape kShapes[] = {
    {"tall_9_16", 450, 800, 800.0f / 1920},
    {"taller_9_19_5", 360, 780, 360.0f / 1080},
    {"wide_3_4", 600, 800, 800.0f / 1920},
};

// Each side is checked without stopping, so one failure shows every side that is off.
void ExpectRect(const engine::Rect& actual, const engine::Rect& expected, const std::string& what) {
    constexpr float kTolerance = 0.01f;
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.width, expected.width, kTolerance) << what;
    EXPECT_NEAR(actual.height, expected.height, kTolerance) << what;
}

engine::Rect ScreenRectOf(Object* o) {
    return RequireRect(*o).ScreenRect();
}

// The path may lead through several levels, as in "Face/Label". The result is null when nothing is
// found there.
Object* Child(Object* o, const std::string& path) {
    Transform* t = o->transform().Find(path);
    return t ? &t->object() : nullptr;
}

class WidgetKitShapes : public UiTest, public testing::WithParamInterface<Shape> {};

// Each expected rectangle is the box in reference units times the scale, measured from the screen
// edge it is pinned to. The rest of the screen, beyond the scaled reference, must not shift it.
TEST_P(WidgetKitShapes, CanvasCardAndButtonLandWhereTheirBoxesSay) {
    const Shape& shape = GetParam();
    const float s = shape.scale;
    const float w = static_cast<float>(shape.width), h = static_cast<float>(shape.height);
    Screen::SetWindowSize(shape.width, shape.height);
    kit::Style style;
    Object* canvas = kit::Canvas("Canvas", kReference);
    Object* card =
        kit::Card("Card", canvas, Box::Pinned({0, 1}, {40, -40}, {300, 200}), 40, Color::White(), style);
    Button* button = kit::WordButton("Play", canvas, Box::At({0.5f, 0}, {0, 200}, {480, 140}), "PLAY",
                                     Color::White(), style);
    Step();

    EXPECT_NEAR(canvas->GetComponent<ui::Canvas>()->ScaleFactor(), s, 1e-5f);
    ExpectRect(ScreenRectOf(canvas), {0, 0, w, h}, "canvas");
    // Pinned sets the card's own top left corner 40 in and 40 down from the canvas corner. Its
    // bottom is then 40 + 200 = 240 units below the top: at scale 1/3 on a 780 high screen, y 700
    // with a height of 66.7.
    ExpectRect(ScreenRectOf(card), {40 * s, h - 240 * s, 300 * s, 200 * s}, "card");
    ExpectRect(ScreenRectOf(Child(card, "Face")), ScreenRectOf(card), "card face");
    // The shadow has the card's size and lies 10 units lower.
    ExpectRect(ScreenRectOf(Child(card, "Shadow")), {40 * s, h - 250 * s, 300 * s, 200 * s}, "card shadow");

    Object* holder = &button->object();
    // At places the button's centre 200 units above the middle of the bottom edge. Half its height
    // is 70 and half its width 240, so its bottom is at 130 units and its left side 240 units left
    // of the middle.
    ExpectRect(ScreenRectOf(holder), {w / 2 - 240 * s, 130 * s, 480 * s, 140 * s}, "button");
    ExpectRect(ScreenRectOf(Child(holder, "Shadow")), {w / 2 - 240 * s, 130 * s - 10 * s, 480 * s, 140 * s},
               "button shadow");
    Object* label = Child(holder, "Face/Label");
    // Fatal, because the label is dereferenced just below.
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(&kit::FaceOf(*button), label->Parent()) << "icons and words go on the face";
    ExpectRect(ScreenRectOf(label), ScreenRectOf(holder), "button label");
    // The size follows the button's height of 140 units, cut down to a whole number, and stays in
    // canvas units whatever the screen's scale.
    EXPECT_EQ(label->GetComponent<Text>()->FontSize(), static_cast<int>(140 * style.wordScale));
}

INSTANTIATE_TEST_SUITE_P(Phones, WidgetKitShapes, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<Shape>& info) {
                             return std::string(info.param.label);
                         });

TEST_P(WidgetKitShapes, TheSafeAreaKeepsClearOfTheNotch) {
    const Shape& shape = GetParam();
    Screen::SetWindowSize(shape.width, shape.height);
    // Leaves 30 pixels free at the bottom and 60 at the top: on an 800 high screen the area runs
    // from y 30 to 740.
    const engine::Rect safe{0, 30, static_cast<float>(shape.width), static_cast<float>(shape.height) - 90};
    Screen::SetSafeArea(safe);
    Object* area = kit::SafeArea(kit::Canvas("Canvas", kReference));
    // Pinned to (1, 1) with no offset, its top right corner is the area's own, so its upper edge
    // must stop below the notch.
    Object* corner = kit::Node("Corner", area, Box::Pinned({1, 1}, {0, 0}, {100, 100}));
    // A dim of a screen in the safe area covers the notch's strips too.
    Object* dim = kit::Fill("Dim", kit::Fill("Screen", area));
    // The cover lets the dim reach past both of its parents, which end at the safe area.
    dim->AddComponent<ScreenCover>();
    const engine::Rect whole{0, 0, static_cast<float>(shape.width), static_cast<float>(shape.height)};
    Step();
    ExpectRect(ScreenRectOf(area), safe, "safe area");
    EXPECT_NEAR(ScreenRectOf(corner).YMax(), safe.YMax(), 0.01f) << "pinned to the safe area's top";
    ExpectRect(ScreenRectOf(dim), whole, "dim");

    // It follows a safe area that changes while it is up.
    const engine::Rect moved{20, 0, static_cast<float>(shape.width) - 40, static_cast<float>(shape.height)};
    // The new area is inset at the sides instead of the top and bottom, so both position and size
    // must be worked out again.
    Screen::SetSafeArea(moved);
    Step();
    ExpectRect(ScreenRectOf(area), moved, "moved safe area");
    ExpectRect(ScreenRectOf(dim), whole, "dim with the moved safe area");
}

// Sounds and actions write to one log, so a test can check their order as well as their number.
class WidgetKitPresses : public UiTest {
protected:
    // The sound is put in the style before any button is built from it. A 450 by 800 window has
    // the reference's proportions, so every box within the reference is on screen and can be
    // tapped.
    WidgetKitPresses() {
        Screen::SetWindowSize(450, 800);
        canvas = kit::Canvas("Canvas", kReference);
        style.pressSound = [this] { log.push_back("sound"); };
    }
    // Taps are in screen pixels while boxes are in reference units; going through the screen
    // rectangle takes care of the scale.
    void TapOn(Object* o) { Tap(ScreenRectOf(o).Center()); }

    Object* canvas;
    kit::Style style;
    std::vector<std::string> log;
};

TEST_F(WidgetKitPresses, APressPlaysTheSoundThenTheAction) {
    struct Case {
        const char* what;
        // A plain function pointer, so the builders below can capture nothing and get the canvas
        // and style as arguments.
        Button* (*build)(Object* canvas, const kit::Style& style, std::function<void()> onClick);
    };
    const Case cases[] = {
        {"word button",
         [](Object* c, const kit::Style& s, std::function<void()> f) {
             return kit::WordButton("B", c, Box::Centred({0, 300}, {400, 120}), "GO", Color::White(), s, f);
         }},
        {"shape button",
         [](Object* c, const kit::Style& s, std::function<void()> f) {
             return kit::ShapeButton("B", c, Box::Centred({0, 0}, {200, 200}), kit::Disc(), Color::White(), s,
                                     f);
         }},
        {"flat button",
         [](Object* c, const kit::Style& s, std::function<void()> f) {
             return kit::FlatButton("B", c, Box::Centred({0, -300}, {200, 200}), kit::Disc(), Color::White(),
                                    s, f);
         }},
        {"clickable card",
         [](Object* c, const kit::Style& s, std::function<void()> f) {
             return kit::Clickable(
                 kit::Card("B", c, Box::Centred({0, 600}, {300, 200}), 30, Color::White(), s), s, f);
         }},
    };
    for (const Case& c : cases) {
        // The cases share one log, so what the previous button wrote must go first.
        log.clear();
        Button* button = c.build(canvas, style, [this] { log.push_back("action"); });
        Step();
        TapOn(&button->object());
        EXPECT_EQ(log, (std::vector<std::string>{"sound", "action"})) << c.what;
        // The buttons all stay on the same canvas; hiding the finished one leaves only the next to
        // take a tap.
        button->object().SetActive(false);
    }
}

TEST_F(WidgetKitPresses, AButtonWithoutAnActionStillSounds) {
    // The action argument is left out, and the press must still be heard through the style's
    // sound.
    Button* button =
        kit::FlatButton("Mute", canvas, Box::Centred({0, 0}, {200, 200}), kit::Disc(), Color::White(), style);
    Step();
    TapOn(&button->object());
    EXPECT_EQ(log, (std::vector<std::string>{"sound"}));
}

TEST_F(WidgetKitPresses, TheActionGoesWithItsOwner) {
    Object* owner = Object::Create("Panel");
    Button* button = kit::WordButton(
        "Close", canvas, Box::Centred({0, 0}, {400, 120}), "CLOSE", Color::White(), style,
        [this] { log.push_back("action"); }, owner);
    Step();
    // Only the owner goes. The button stays on the canvas and can be tapped, and the Step carries
    // the removal through before the tap.
    Destroy(owner);
    Step();
    TapOn(&button->object());
    EXPECT_TRUE(log.empty()) << "neither the action nor its sound outlives the owner";
    // A count of zero shows that the sound was not left behind as a listener of its own.
    EXPECT_EQ(button->Clicked().ListenerCount(), 0);
}

// The press effect is read from the card's parts: the Face child is the graphic to tint, and the
// softness values tell the blurred shadow from the crisp face.
TEST_F(WidgetKitPresses, ACardPressesAsOneAndDarkensItsFace) {
    Object* card = kit::Card("Tile", canvas, Box::Centred({0, 0}, {400, 300}), 40, Color::White(), style);
    Button* button = kit::Clickable(card, style);
    Step();
    EXPECT_EQ(button->TargetGraphic(), Child(card, "Face")->GetComponent<Image>());
    EXPECT_FLOAT_EQ(Child(card, "Shadow")->GetComponent<Image>()->GetSprite()->Softness(),
                    style.card.softness);
    EXPECT_FLOAT_EQ(Child(card, "Face")->GetComponent<Image>()->GetSprite()->Softness(), 0);
    glm::vec2 centre = ScreenRectOf(card).Center();
    Down(centre);
    EXPECT_TRUE(button->IsPressed());
    // The scale is already at its pressed value after the one frame that Down runs.
    EXPECT_FLOAT_EQ(button->DrawScale(), 0.95f);
    Up(centre);
}

TEST_F(WidgetKitPresses, AShapeButtonPressesItsFaceAndLeavesItsShadow) {
    auto sprite = Sprite::Circle(1);
    // Set before the button is built: with no softness the shadow can use the face's sprite itself
    // instead of a blurred one.
    style.button.softness = 0;
    Button* button =
        kit::ShapeButton("Pause", canvas, Box::Centred({0, 0}, {200, 200}), sprite, Color::White(), style);
    Step();
    // Here the button sits on the face, and the holder around it keeps the shadow beside it, out
    // of the press effect. A word button differs: there the button is the holder and the face is
    // its child. FaceOf must give the right object for both.
    Object& face = button->object();
    EXPECT_EQ(face.Name(), "Pause");
    ASSERT_NE(face.Parent(), nullptr);
    EXPECT_EQ(face.Parent()->Name(), "PauseHolder");
    auto* shadow = Child(face.Parent(), "Shadow")->GetComponent<Image>();
    EXPECT_EQ(shadow->GetSprite(), face.GetComponent<Image>()->GetSprite()) << "a crisp copy of the face";
    // The shadow must not take presses of its own, since it reaches beyond the face.
    EXPECT_FALSE(shadow->RaycastTarget());
    EXPECT_EQ(button->TargetGraphic(), face.GetComponent<Image>());
    EXPECT_EQ(&kit::FaceOf(*button), &face);
}

// Words and pictures are often laid over buttons, so they must let a press through to what is
// under them. With markup off, the tags in the name are drawn as typed.
TEST_F(WidgetKitPresses, WordsTakeNoPressesAndReadNoMarkup) {
    Text* words =
        kit::Words("Name", canvas, Box::Centred({0, 0}, {400, 100}), "<b>Alpha</b>", 40, Color::White());
    EXPECT_FALSE(words->RaycastTarget());
    EXPECT_FALSE(words->RichText()) << "a downloaded name must show as written";
    EXPECT_FALSE(kit::Picture("Art", canvas, Box::Centred({0, 0}, {10, 10}), kit::Disc(), Color::White())
                     ->RaycastTarget());
}

}  // namespace
}  // namespace engine::ui
