/*
 * Lays out labels, runs a frame and inspects the text commands left in the 2D draw list. Expected
 * positions are worked out from the font's own measurements, so the tests hold no fixed glyph
 * sizes. Label makes the canvas and the text, Step draws them, and Texts gathers what was drawn; a
 * changed setting shows in the commands only after another Step. Preferred sizes are checked as
 * well, directly and through a fitter that applies them to the rectangle.
 */
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/text.h"
#include "engine/ui/content_size_fitter.h"
#include "ui_fixture.h"

namespace engine::ui {
namespace {

class TextTest : public UiTest {
protected:
    // The canvas is made on the first call and kept in the fixture, so a test can change it
    // afterwards. Labels sit at its centre, (200, 400): a size of 300 by 100 covers x 50 to 350
    // and y 350 to 450, the numbers the tests below count from.
    Text* Label(const std::string& content, glm::vec2 size, int fontSize = 20) {
        if (!canvas) canvas = MakeCanvas(400, 800);
        RectTransform* rt = Box("Label", &Of(canvas), {0, 0}, size);
        Text* t = Of(rt).AddComponent<Text>();
        t->SetText(content);
        t->SetFontSize(fontSize);
        return t;
    }
    // Copies the commands in drawing order, so a result taken before a later Step keeps the
    // earlier frame's values.
    static std::vector<TextCommand> Texts() {
        std::vector<TextCommand> out;
        for (const Draw2DCommand& c : Draw2D::Commands())
            if (c.kind == Draw2DCommand::Kind::Text) out.push_back(c.text);
        return out;
    }
    Canvas* canvas = nullptr;
};

TEST_F(TextTest, ShowsItsTextToTheSceneDump) {
    Text* t = Label("Best: 12", {200, 50});
    EXPECT_EQ(t->DisplayText(), "Best: 12");
    // Calls through the base class, as code that knows only components would.
    EXPECT_EQ(static_cast<Component*>(t)->DisplayText(), "Best: 12");
}

TEST_F(TextTest, AlignsWithinItsRectangle) {
    Text* t = Label("Score", {300, 100}, 30);
    t->SetColor({0, 0, 1, 1});
    t->SetAlignment(TextAnchor::MiddleCenter);
    Step();
    std::vector<TextCommand> texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    std::shared_ptr<Font> font = Font::Get("DejaVuSans", 30);
    EXPECT_EQ(texts[0].font, font);
    // The space left over beside the text is split evenly: the rectangle starts at x 50 and is 300
    // wide.
    EXPECT_NEAR(texts[0].baseline.x, 50 + (300 - font->MeasureText("Score")) / 2, 0.01f);
    // One line, centred: the baseline sits the ascent below the line's top.
    float top = 450 - (100 - font->LineHeight()) / 2;
    // Screen y grows upward, so the baseline is the line's top minus the ascent. With a line
    // height of 36, for example, the top would be 450 - (100 - 36) / 2 = 418.
    EXPECT_NEAR(texts[0].baseline.y, top - font->Ascent(), 0.01f);
    EXPECT_EQ(texts[0].color, Color(0, 0, 1, 1));

    t->SetAlignment(TextAnchor::LowerRight);
    Step();
    texts = Texts();
    EXPECT_NEAR(texts[0].baseline.x, 350 - font->MeasureText("Score"), 0.01f);
    // The line's bottom rests on the rectangle's bottom at 350, so its top is one line height
    // above that and the baseline one ascent below the top.
    EXPECT_NEAR(texts[0].baseline.y, 350 + font->LineHeight() - font->Ascent(), 0.01f);
}

TEST_F(TextTest, RichRunsKeepTheirColourSizeAndWeight) {
    Text* t = Label("x<color=#ff0000><b>2</b></color> <size=40>!</size>", {300, 100}, 20);
    t->SetColor({1, 1, 1, 0.5f});
    Step();
    std::vector<TextCommand> texts = Texts();
    // The text splits into four runs, but the single space between the tags draws nothing and
    // leaves three commands.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "x");
    EXPECT_EQ(texts[1].text, "2");
    EXPECT_EQ(texts[1].font, Font::Get("DejaVuSans-Bold", 20));
    // The tag replaces the label's colour but not its fade: the red's alpha of 1 is multiplied by
    // the label's 0.5.
    EXPECT_EQ(texts[1].color, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(texts[2].text, "!");
    EXPECT_EQ(texts[2].font, Font::Get("DejaVuSans", 40));
    // Runs follow each other on one baseline.
    EXPECT_NEAR(texts[1].baseline.x, texts[0].baseline.x + Font::Get("DejaVuSans", 20)->MeasureText("x"),
                0.01f);
    EXPECT_EQ(texts[0].baseline.y, texts[2].baseline.y);
}

TEST_F(TextTest, WrapsBetweenWordsToItsWidth) {
    Text* t = Label("one two three four five six", {100, 300}, 20);
    Step();
    std::vector<TextCommand> texts = Texts();
    ASSERT_GT(texts.size(), 2u);
    std::shared_ptr<Font> font = Font::Get("DejaVuSans", 20);
    std::string joined;
    for (size_t i = 0; i < texts.size(); ++i) {
        // The small allowance covers rounding in the measured width; no line may be wider than the
        // label's 100 units.
        EXPECT_LE(font->MeasureText(texts[i].text), 100.01f) << texts[i].text;
        EXPECT_NEAR(texts[i].baseline.x, 150, 0.01f);
        if (i > 0) {
            EXPECT_NEAR(texts[i - 1].baseline.y - texts[i].baseline.y, font->LineHeight(), 0.01f);
        }
        // The space at which a line breaks is not drawn, so one is put back between lines. The
        // joined text then shows that no word was lost, repeated or split.
        joined += (i ? " " : "") + texts[i].text;
    }
    EXPECT_EQ(joined, "one two three four five six");
    // The preferred height counts the wrapped lines at the present width, not the one line the
    // string would otherwise be.
    EXPECT_NEAR(t->PreferredHeight(), texts.size() * font->LineHeight(), 0.01f);
    t->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    Step();
    EXPECT_EQ(Texts().size(), 1u);
}

TEST_F(TextTest, TruncationDropsLinesThatDoNotFit) {
    Text* t = Label("a\nb\nc", {100, 50}, 20);
    t->SetVerticalOverflow(VerticalWrapMode::Truncate);
    Step();
    // The cast rounds down because a line that fits only in part is dropped: with a line height of
    // 24, 50 / 24 gives 2 lines.
    size_t fitting = static_cast<size_t>(50 / Font::Get("DejaVuSans", 20)->LineHeight());
    EXPECT_EQ(Texts().size(), fitting);
    t->SetVerticalOverflow(VerticalWrapMode::Overflow);
    Step();
    EXPECT_EQ(Texts().size(), 3u);
}

TEST_F(TextTest, FontsFollowTheCanvasScale) {
    Text* t = Label("Go", {100, 50}, 20);
    canvas->SetScaleFactor(2.5f);
    Step();
    std::vector<TextCommand> texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    // The glyphs are drawn from a font of 20 * 2.5 = 50 pixels, so they stay sharp. The preferred
    // width below remains in canvas units and matches the font of size 20.
    EXPECT_EQ(texts[0].font->PixelSize(), 50);
    EXPECT_NEAR(t->PreferredWidth(), Font::Get("DejaVuSans", 20)->MeasureText("Go"), 0.01f);
}

TEST_F(TextTest, AFitterSizesTheLabelToItsText) {
    Text* t = Label("Hello", {10, 10}, 24);
    // The label starts far too small at 10 by 10, so its final size can come only from the fitter.
    auto* fitter = Of(t).AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(FitMode::PreferredSize);
    fitter->SetVerticalFit(FitMode::PreferredSize);
    Step();
    std::shared_ptr<Font> font = Font::Get("DejaVuSans", 24);
    EXPECT_NEAR(t->GetRectTransform().Size().x, font->MeasureText("Hello"), 0.01f);
    EXPECT_NEAR(t->GetRectTransform().Size().y, font->LineHeight(), 0.01f);
    t->SetText("Hello\nworld, again");
    Step();
    // The widest line sets the width, here the second one. It is measured unwrapped, since the
    // rectangle was only as wide as "Hello" before.
    EXPECT_NEAR(t->GetRectTransform().Size().x, font->MeasureText("world, again"), 0.01f);
    EXPECT_NEAR(t->GetRectTransform().Size().y, 2 * font->LineHeight(), 0.01f);
}

}  // namespace
}  // namespace engine::ui
