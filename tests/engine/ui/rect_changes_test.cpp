// Rectangles keep sizes and skip layout passes while nothing changes; each kind of change must still
// show in the next read of the rectangles it moves, and in the frame drawn after it, also when it is
// made after that frame's first layout pass.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <utility>

#include "engine/ui/box_layout_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace engine::ui {
namespace {

// On a 400x800 screen at scale 1:
//   Panel  stretched 20 units inside the canvas: (20, 20)-(380, 780)
//     Corner  50x20 in the panel's lower-right corner: (330, 20)
//     Label   a text sized to its width by a fitter, in the upper-right corner, 20 high; its Back
//             image fills it
//     Column  a column 200x300 in the upper-left corner: Spacer (50 high), then Row (30 high)
//   Other  100x100 in the middle of the canvas: (150, 350)-(250, 450)
struct Scene {
    Canvas* canvas;
    CanvasScaler* scaler;
    RectTransform *panel, *corner, *label, *back, *spacer, *row, *other;
    Text* text;
};

const Color kCornerColour = Color::FromHex(0xff0000);
const Color kBackColour = Color::FromHex(0x00ff00);
const Color kRowColour = Color::FromHex(0x0000ff);

struct ChangeCase {
    const char* name;
    // Shows at once, without a layout pass: changes to rectangles, parents and the scaler. What
    // layout controllers work out (a fitted text, a column without an inactive child) shows after
    // the next pass, which the frame runs before it draws.
    bool atOnce;
    std::function<void(Scene&)> change;
    std::function<RectTransform*(Scene&)> target;
    std::function<engine::Rect(Scene&)> expected;  // on the screen
};

void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.name;
}

class RectChangesTest : public UiTest, public testing::WithParamInterface<ChangeCase> {
protected:
    RectChangesTest() {
        s.canvas = MakeCanvas(400, 800);
        s.scaler = Of(s.canvas).AddComponent<CanvasScaler>();
        s.panel = Box("Panel", &Of(s.canvas), {0, 0}, {0, 0});
        s.panel->Stretch();
        s.panel->SetOffsetMin({20, 20});
        s.panel->SetOffsetMax({-20, -20});
        s.corner = Box("Corner", &Of(s.panel), {0, 0}, {50, 20});
        s.corner->SetAnchors({1, 0}, {1, 0});
        s.corner->SetPivot({1, 0});
        Of(s.corner).AddComponent<Image>()->SetColor(kCornerColour);

        s.label = Box("Label", &Of(s.panel), {0, 0}, {0, 20});
        s.label->SetAnchors({1, 1}, {1, 1});
        s.label->SetPivot({1, 1});
        s.text = Of(s.label).AddComponent<Text>();
        s.text->SetText("Hi");
        Of(s.label).AddComponent<ContentSizeFitter>()->SetHorizontalFit(FitMode::PreferredSize);
        s.back = Box("Back", &Of(s.label), {0, 0}, {0, 0});
        s.back->Stretch();
        Of(s.back).AddComponent<Image>()->SetColor(kBackColour);

        RectTransform* column = Box("Column", &Of(s.panel), {0, 0}, {200, 300});
        column->SetAnchors({0, 1}, {0, 1});
        column->SetPivot({0, 1});
        auto* group = Of(column).AddComponent<VerticalLayoutGroup>();
        group->SetChildForceExpandWidth(false);
        group->SetChildForceExpandHeight(false);
        s.spacer = Item("Spacer", column, 50);
        s.row = Item("Row", column, 30);
        Of(s.row).AddComponent<Image>()->SetColor(kRowColour);

        s.other = Box("Other", &Of(s.canvas), {0, 0}, {100, 100});
        Step();
    }

    static RectTransform* Item(const char* name, RectTransform* column, float height) {
        RectTransform* rt = Box(name, &Of(column), {0, 0}, {10, 10});
        auto* element = Of(rt).AddComponent<LayoutElement>();
        element->SetPreferredWidth(200);
        element->SetPreferredHeight(height);
        return rt;
    }

    // Where this frame drew the image of the given colour.
    static std::optional<engine::Rect> Drawn(Color colour) {
        for (const Draw2DCommand& c : Draw2D::Commands())
            if (c.kind == Draw2DCommand::Kind::Quad && c.quad.color == colour) return c.quad.rect;
        return std::nullopt;
    }

    Scene s;
};

void ExpectRect(const engine::Rect& actual, const engine::Rect& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}

// What the drawn quad of a target shows: the target's own image, or the image filling the label.
Color ColourOf(const Scene& s, const RectTransform* target) {
    if (target == s.corner) return kCornerColour;
    if (target == s.row) return kRowColour;
    return kBackColour;
}

TEST_P(RectChangesTest, ShowsInTheNextRead) {
    const ChangeCase& c = GetParam();
    RectTransform* target = c.target(s);
    c.change(s);
    if (c.atOnce) ExpectRect(target->ScreenRect(), c.expected(s), "read at once");
    Step();
    ExpectRect(target->ScreenRect(), c.expected(s), "read after the frame");
    std::optional<engine::Rect> drawn = Drawn(ColourOf(s, target));
    ASSERT_TRUE(drawn);
    ExpectRect(*drawn, c.expected(s), "drawn");
}

// Makes the change in its per-frame hook, after the frame's first layout pass, and reads the
// target in the after-frame hook of the same frame.
class LateChange : public Component {
public:
    std::function<void()> change;
    std::function<engine::Rect()> read;
    std::optional<engine::Rect> seen;

    void OnUpdate() override {
        if (change) std::exchange(change, nullptr)();
    }
    void OnLateUpdate() override {
        if (!seen) seen = read();
    }
};

TEST_P(RectChangesTest, ShowsInTheFrameItIsMadeIn) {
    const ChangeCase& c = GetParam();
    RectTransform* target = c.target(s);
    auto* probe = Object::Create("Probe")->AddComponent<LateChange>();
    probe->change = [&] { c.change(s); };
    probe->read = [target] { return target->ScreenRect(); };
    Step();
    ASSERT_TRUE(probe->seen);
    if (c.atOnce) ExpectRect(*probe->seen, c.expected(s), "read after the change");
    std::optional<engine::Rect> drawn = Drawn(ColourOf(s, target));
    ASSERT_TRUE(drawn);
    ExpectRect(*drawn, c.expected(s), "drawn in that frame");
    ExpectRect(target->ScreenRect(), c.expected(s), "read after that frame");
}

// The changes, each on a fresh scene.
void ShrinkPanel(Scene& s) {
    s.panel->SetSizeDelta(s.panel->SizeDelta() - glm::vec2(40, 0));
}
void AnchorPanelToTheLeftHalf(Scene& s) {
    s.panel->SetAnchors({0, 0}, {0.5f, 1});
}
// The anchored position stays: the panel's new pivot, its lower-left corner, lands on the canvas's.
void PivotPanelOnItsCorner(Scene& s) {
    s.panel->SetPivot({0, 0});
}
void ShiftPanel(Scene& s) {
    s.panel->SetAnchoredPosition({10, 0});
}
void MovePanelsTransform(Scene& s) {
    s.panel->transform().Translate({10, 0, 0});
}
// The label's stretched back fills its new parent instead.
void MoveBackToOther(Scene& s) {
    s.back->transform().SetParent(&s.other->transform(), false);
}
// Canvas units become two pixels: the 20-unit margins and the corner's size double.
void DoubleTheScale(Scene& s) {
    s.scaler->SetScaleFactor(2);
}
void LengthenTheLabel(Scene& s) {
    s.text->SetText("Hello there, a wider label");
}
void HideTheSpacer(Scene& s) {
    s.spacer->object().SetActive(false);
}

RectTransform* Corner(Scene& s) {
    return s.corner;
}
RectTransform* Back(Scene& s) {
    return s.back;
}
RectTransform* Row(Scene& s) {
    return s.row;
}

std::function<engine::Rect(Scene&)> At(engine::Rect rect) {
    return [rect](Scene&) { return rect; };
}
// The label, as wide as its text, in the panel's upper-right corner.
engine::Rect FittedLabel(Scene& s) {
    float width = s.text->PreferredWidth();
    return {380 - width, 760, width, 20};
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RectChangesTest,
    testing::Values(ChangeCase{"PanelSize", true, ShrinkPanel, Corner, At({310, 20, 50, 20})},
                    ChangeCase{"PanelAnchors", true, AnchorPanelToTheLeftHalf, Corner, At({130, 20, 50, 20})},
                    ChangeCase{"PanelPivot", true, PivotPanelOnItsCorner, Corner, At({310, 0, 50, 20})},
                    ChangeCase{"PanelPosition", true, ShiftPanel, Corner, At({340, 20, 50, 20})},
                    ChangeCase{"PanelTransformMoved", true, MovePanelsTransform, Corner,
                               At({340, 20, 50, 20})},
                    ChangeCase{"Parent", true, MoveBackToOther, Back, At({150, 350, 100, 100})},
                    ChangeCase{"Scaler", true, DoubleTheScale, Corner, At({260, 40, 100, 40})},
                    ChangeCase{"Text", false, LengthenTheLabel, Back, FittedLabel},
                    ChangeCase{"ActiveFlag", false, HideTheSpacer, Row, At({20, 750, 200, 30})}),
    [](const testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });

// A column that keeps its children's sizes and is fitted to them, around a text fitted to its
// lines: the column's fit reads the text's height from before the pass, so a new line needs a
// second pass, which the frame runs because the first one changed something.
TEST_F(UiTest, ALayoutThatNeedsTwoPassesSettlesWithinTheFrame) {
    Canvas* canvas = MakeCanvas(400, 800);
    RectTransform* column = Box("Column", &Of(canvas), {0, 0}, {200, 10});
    auto* group = Of(column).AddComponent<VerticalLayoutGroup>();
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandHeight(false);
    Of(column).AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
    RectTransform* label = Box("Label", &Of(column), {0, 0}, {200, 10});
    auto* text = Of(label).AddComponent<Text>();
    text->SetText("one");
    Of(label).AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
    Step();
    float oneLine = label->Size().y;
    ASSERT_NEAR(column->Size().y, oneLine, 0.01f);

    text->SetText("one\ntwo");
    Step();
    EXPECT_GT(label->Size().y, oneLine * 1.5f);
    EXPECT_NEAR(column->Size().y, label->Size().y, 0.01f);
}

}  // namespace
}  // namespace engine::ui
