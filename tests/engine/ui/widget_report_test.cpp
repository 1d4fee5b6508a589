// The screen report the layout check reads: widgets in drawing order with where they draw, who takes
// their presses, the figures and overlays their screens mark, and the world figures the camera shows.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/icons.h"
#include "engine/ui/layout_marks.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_report.h"
#include "ui_fixture.h"

namespace engine::ui {
namespace {

// The canvas is made in the member initialiser, after the UiTest base is built and before a test
// body runs, so whatever a test adds comes later than it. Expected boxes are in pixels from the
// bottom left of a 400 by 800 screen, so an offset from the canvas centre is added to (200, 400).
class WidgetReportTest : public UiTest {
protected:
    WidgetReportTest() : canvas_(&MakeCanvas()->object()) {}

    // Paths are compared whole, and a missing one gives null. The pointer leads into the report's
    // own vector, so the report has to outlive it.
    static const WidgetReport* Find(const ScreenReport& report, const std::string& path) {
        for (const WidgetReport& w : report.widgets)
            if (w.path == path) return &w;
        return nullptr;
    }
    // A missing path gives -1, which is less than every real index, so comparing two places proves
    // an order only once both widgets are known to be listed.
    static int IndexOf(const ScreenReport& report, const std::string& path) {
        for (std::size_t i = 0; i < report.widgets.size(); ++i)
            if (report.widgets[i].path == path) return static_cast<int>(i);
        return -1;
    }
    Text* Label(const std::string& name, Object* parent, glm::vec2 position, glm::vec2 size,
                const std::string& s) {
        auto* text = Box(name, parent, position, size)->object().AddComponent<Text>();
        text->SetText(s);
        text->SetFontSize(40);
        text->SetAlignment(TextAnchor::MiddleCenter);
        text->SetRaycastTarget(false);
        return text;
    }

    Object* canvas_;
};

// The order expected is depth first: a parent before its children, and siblings as they were made.
// That is why Play's label comes before Title, though Title is the nearer child of Card.
TEST_F(WidgetReportTest, WidgetsComeInDrawingOrderWithWhereTheyDrawAndWhoTakesTheirPresses) {
    Image* card = ImageBox("Card", canvas_, {0, 0}, {300, 400});
    card->SetRaycastTarget(false);
    Button* play = ButtonBox("Play", &Of(card), {0, -100}, {200, 80});
    Label("Label", &Of(play), {0, 0}, {200, 80}, "PLAY");
    Label("Title", &Of(card), {0, 120}, {280, 60}, "Hi");
    Button* off = ButtonBox("Off", &Of(card), {0, 0}, {100, 50});
    off->SetInteractable(false);
    ScreenReport report = ReportScreen();

    EXPECT_EQ(report.size, glm::vec2(400, 800));
    EXPECT_EQ(report.safeArea, engine::Rect(0, 0, 400, 800));
    // Fatal on a mismatch, because the checks below index the vector up to 4.
    ASSERT_EQ(report.widgets.size(), 5u);
    EXPECT_EQ(report.widgets[0].path, "Canvas/Card");
    EXPECT_EQ(report.widgets[1].path, "Canvas/Card/Play");
    EXPECT_EQ(report.widgets[2].path, "Canvas/Card/Play/Label");
    EXPECT_EQ(report.widgets[3].path, "Canvas/Card/Title");
    const WidgetReport& button = report.widgets[1];
    EXPECT_EQ(button.kind, WidgetReport::Kind::Image);
    // Card is centred at (200, 400) and Play lies 100 lower, at (200, 300). Taking off half of 200
    // by 80 gives the corner (100, 260).
    EXPECT_EQ(button.box, engine::Rect(100, 260, 200, 80));
    EXPECT_TRUE(button.raycastTarget);
    EXPECT_EQ(button.handler, "Canvas/Card/Play");
    EXPECT_EQ(button.shape, "rect");
    EXPECT_EQ(report.widgets[2].handler, "") << "a label takes no presses";
    EXPECT_EQ(report.widgets[4].handler, "") << "a button switched off is no way in";
    EXPECT_TRUE(report.widgets[4].raycastTarget) << "though it still swallows the press";

    // The glyphs of a short word sit in the middle of a wide box, well inside it.
    const WidgetReport& title = report.widgets[3];
    EXPECT_EQ(title.kind, WidgetReport::Kind::Text);
    EXPECT_EQ(title.text, "Hi");
    EXPECT_EQ(title.box, engine::Rect(60, 490, 280, 60));
    EXPECT_GT(title.drawn.width, 10);
    EXPECT_LT(title.drawn.width, 100);
    EXPECT_NEAR(title.drawn.Center().x, 200, 3);
    EXPECT_GT(title.drawn.YMin(), title.box.YMin());
    EXPECT_LT(title.drawn.YMax(), title.box.YMax());
}

TEST_F(WidgetReportTest, WhatDrawsNothingIsLeftOutUnlessItTakesPresses) {
    Image* glass = ImageBox("Glass", canvas_, {0, 0}, {100, 100});
    glass->SetColor(Color::Clear());
    glass->SetRaycastTarget(false);
    Image* catcher = ImageBox("Catcher", canvas_, {0, 0}, {400, 800});
    // Only the colour is cleared here, unlike Glass, which also gives up its raycasts. That one
    // difference keeps Catcher in the report, with alpha 0.
    catcher->SetColor(Color::Clear());
    Image* bar = ImageBox("Bar", canvas_, {0, 0}, {200, 20});
    bar->SetType(ImageType::Filled);
    bar->SetFillMethod(FillMethod::Horizontal);
    // The whole bar spans x 100 to 300, so a quarter of its 200 units leaves 50, counted from the
    // left edge.
    bar->SetFillAmount(0.25f);
    Image* empty = ImageBox("Empty", canvas_, {0, 50}, {200, 20});
    empty->SetType(ImageType::Filled);
    empty->SetFillMethod(FillMethod::Horizontal);
    empty->SetFillAmount(0);
    Image* window = ImageBox("Window", canvas_, {0, -200}, {100, 100});
    Of(window).AddComponent<Mask>();
    // Window covers 150 to 250 on both axes. Outside is centred at (200, 500), far above that,
    // while Across is centred at (250, 200) and spans x 225 to 275, so half of it is cut off.
    ImageBox("Outside", &Of(window), {0, 300}, {50, 50});
    ImageBox("Across", &Of(window), {50, 0}, {50, 50});
    ScreenReport report = ReportScreen();

    EXPECT_EQ(Find(report, "Canvas/Glass"), nullptr);
    ASSERT_NE(Find(report, "Canvas/Catcher"), nullptr);
    EXPECT_EQ(Find(report, "Canvas/Catcher")->alpha, 0);
    ASSERT_NE(Find(report, "Canvas/Bar"), nullptr);
    EXPECT_EQ(Find(report, "Canvas/Bar")->drawn, engine::Rect(100, 390, 50, 20));
    EXPECT_EQ(Find(report, "Canvas/Empty"), nullptr);
    EXPECT_EQ(Find(report, "Canvas/Window/Outside"), nullptr) << "wholly outside its mask";
    ASSERT_NE(Find(report, "Canvas/Window/Across"), nullptr);
    // The clip is the mask's whole rectangle, not the part of Across that stays visible.
    EXPECT_EQ(Find(report, "Canvas/Window/Across")->clip, engine::Rect(150, 150, 100, 100));
}

// Pause is made before Dialog, a later sibling that covers the full screen, so it draws underneath
// and carries no overlay, while the widgets below Dialog carry the path of the object marked as
// one.
TEST_F(WidgetReportTest, AFigureIsOneWidgetAndAnOverlayMarksWhatLiesInIt) {
    icons::Pause(canvas_, kit::Box::Centred({0, 200}, {100, 100}), Color::White());
    Object* dialog = &Box("Dialog", canvas_, {0, 0}, {400, 800})->object();
    dialog->AddComponent<DeliberateOverlay>();
    ImageBox("Dim", dialog, {0, 0}, {400, 800})->SetColor(Color::Black().WithAlpha(0.5f));
    Label("Title", dialog, {0, 0}, {300, 60}, "PAUSED");
    ScreenReport report = ReportScreen();

    // This also guards the order check at the end, which a missing Pause would pass with its index
    // of -1.
    ASSERT_NE(Find(report, "Canvas/Pause"), nullptr);
    const WidgetReport& pause = *Find(report, "Canvas/Pause");
    EXPECT_EQ(pause.kind, WidgetReport::Kind::Figure);
    EXPECT_EQ(pause.box, engine::Rect(150, 550, 100, 100));
    EXPECT_GT(pause.drawn.width, 40) << "both bars";
    EXPECT_EQ(pause.overlay, "");
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    for (const WidgetReport& w : report.widgets)
        EXPECT_EQ(w.path.rfind("Canvas/Pause/", 0), std::string::npos) << "a part listed alone: " << w.path;
    ASSERT_NE(Find(report, "Canvas/Dialog/Dim"), nullptr);
    EXPECT_EQ(Find(report, "Canvas/Dialog/Dim")->overlay, "Canvas/Dialog");
    EXPECT_NEAR(Find(report, "Canvas/Dialog/Dim")->alpha, 0.5f, 1e-4f);
    EXPECT_EQ(Find(report, "Canvas/Dialog/Title")->overlay, "Canvas/Dialog");
    EXPECT_LT(IndexOf(report, "Canvas/Pause"), IndexOf(report, "Canvas/Dialog/Dim"));
}

TEST_F(WidgetReportTest, AWorldFigureIsWhereTheCameraShowsItBeforeEveryCanvas) {
    Object* eye = Object::Create("Camera");
    eye->transform().SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<Camera>();
    camera->SetOrthographic(true);
    // The size is half the height of the view: 10 units fill 800 pixels.
    camera->SetOrthographicSize(5);  // 80 pixels a unit on the 800-pixel screen
    Object* balloon = Object::Create("Balloon");
    balloon->transform().SetPosition({1, 2, 0});
    Object* body = Object::Create("Body", balloon);
    auto* sprite = body->AddComponent<SpriteRenderer>();
    sprite->SetSprite(Sprite::Rect({2, 2}));
    // The mark sits on the parent and the sprite on its child, so the entry bears the path Balloon
    // and Body gets none of its own.
    balloon->AddComponent<Figure>();
    ImageBox("Banner", canvas_, {0, -350}, {400, 100});
    Object* lost = Object::Create("Lost");
    // At 80 pixels a unit this lies 8000 pixels to the right of the centre.
    lost->transform().SetPosition({100, 0, 0});
    lost->AddComponent<SpriteRenderer>()->SetSprite(Sprite::Rect({1, 1}));
    lost->AddComponent<Figure>();
    ScreenReport report = ReportScreen();

    ASSERT_FALSE(report.widgets.empty());
    const WidgetReport& figure = report.widgets[0];
    EXPECT_EQ(figure.path, "Balloon");
    EXPECT_EQ(figure.kind, WidgetReport::Kind::Figure);
    EXPECT_TRUE(figure.inWorld);
    // The centre is at (280, 560), and half of the 160-pixel sprite is 80, so the lower left
    // corner is (200, 480).
    EXPECT_NEAR(figure.drawn.x, 200 + 80 - 80, 0.5f);
    EXPECT_NEAR(figure.drawn.y, 400 + 160 - 80, 0.5f);
    EXPECT_NEAR(figure.drawn.width, 160, 0.5f);
    EXPECT_NEAR(figure.drawn.height, 160, 0.5f);
    EXPECT_EQ(Find(report, "Lost"), nullptr) << "off the screen";
    // Index 1 shows two things at once: the world figure precedes the canvas, although the canvas
    // was made first, and neither Body nor Lost takes a place between them.
    EXPECT_EQ(IndexOf(report, "Canvas/Banner"), 1);
}

}  // namespace
}  // namespace engine::ui
