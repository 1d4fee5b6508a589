/*
 * Turns a string and its style settings into positioned glyph runs and hands them to Draw2D. Data
 * goes from text_ through Lines(), which parses the markup, and Settings(), which gathers the
 * options, into LayoutText(). Parsed lines, the last layout and the preferred sizes are cached in
 * mutable members that const methods fill on demand. A setter has to call Invalidate() when its
 * value is missing from LayoutKey or affects the preferred sizes, or old results stay in use.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/scene_changes.h"
#include "engine/render/draw2d.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void Text::Invalidate() {
    SceneChanges::Note();  // its preferred size may have changed
    lines_.reset();
    layoutKey_.reset();
    preferredWidth_.reset();
    preferredHeight_.reset();
}

void Text::SetText(std::string text) {
    // Setting the same text again must not note a scene change, which would make the layout
    // controllers run again.
    if (text == text_) return;
    text_ = std::move(text);
    Invalidate();
}

void Text::SetFontFamily(std::string family) {
    family_ = std::move(family);
    Invalidate();
}

void Text::SetFontSize(int size) {
    fontSize_ = std::clamp(size, 1, 512);
    Invalidate();
}

void Text::SetFontStyle(FontStyle style) {
    fontStyle_ = style;
    Invalidate();
}

void Text::SetRichText(bool on) {
    richText_ = on;
    Invalidate();
}

TextStyle Text::BaseStyle() const {
    TextStyle style;
    style.color = Color::White();  // the widget's colour multiplies when drawn
    style.size = static_cast<float>(fontSize_);
    style.bold = fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldItalic;
    style.italic = fontStyle_ == FontStyle::Italic || fontStyle_ == FontStyle::BoldItalic;
    return style;
}

const std::vector<RichLine>& Text::Lines() const {
    if (!lines_) lines_ = ParseRichText(text_, BaseStyle(), richText_);
    return *lines_;
}

TextLayoutSettings Text::Settings(float pixelScale, glm::vec2 box) const {
    TextLayoutSettings s;
    s.family = family_;
    s.pixelScale = pixelScale;
    s.box = box;
    s.wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    s.truncate = verticalOverflow_ == VerticalWrapMode::Truncate;
    s.lineSpacing = lineSpacing_;
    s.alignment = alignment_;
    s.baseSize = static_cast<float>(fontSize_);
    return s;
}

const TextBlock& Text::CachedLayout(float pixelScale, glm::vec2 box) const {
    LayoutKey key{pixelScale,
                  box,
                  alignment_,
                  horizontalOverflow_ == HorizontalWrapMode::Wrap,
                  verticalOverflow_ == VerticalWrapMode::Truncate,
                  lineSpacing_};
    // Text, family, size and style are not in the key, so a change of those shows only as a
    // missing key after Invalidate().
    if (!layoutKey_ || !(*layoutKey_ == key)) {
        layout_ = LayoutText(Lines(), Settings(pixelScale, box));
        layoutKey_ = key;
    }
    return layout_;
}

void Text::Draw(const DrawContext& context) const {
    if (text_.empty()) return;
    RectTransform& rt = GetRectTransform();
    ScreenBox box = context.Box(rt, rt.GetRect());
    if (box.pixelsPerUnit <= 0) return;
    const TextBlock& block = CachedLayout(box.pixelsPerUnit, box.rect.Size());
    Color tint = DrawColor(context);
    if (tint.a <= 0) return;
    // Layout measures y down from the top of the box, while screen y goes up: with YMax at 300 and
    // a baseline at 12, the text is drawn at 288.
    float top = box.rect.YMax();
    for (const GlyphRun& run : block.runs) {
        TextCommand command;
        command.text = run.text;
        command.font = run.font;
        command.baseline = {box.rect.x + run.baseline.x, top - run.baseline.y};
        command.color = run.color * tint;
        command.clip = context.clip;
        command.sortKey = context.sortKey;
        Draw2D::Text(std::move(command));
    }
}

std::optional<engine::Rect> Text::DrawnBounds(const DrawContext& context) const {
    if (text_.empty()) return std::nullopt;
    RectTransform& rt = GetRectTransform();
    ScreenBox box = context.Box(rt, rt.GetRect());
    if (box.pixelsPerUnit <= 0) return std::nullopt;
    const TextBlock& block = CachedLayout(box.pixelsPerUnit, box.rect.Size());
    std::optional<engine::Rect> bounds;
    float top = box.rect.YMax();
    for (const GlyphRun& run : block.runs) {
        if (!run.font) continue;
        engine::Rect ink = run.font->InkBounds(run.text);
        // A run without ink must not widen the bounds; if no run has any, the result stays empty.
        if (ink.width <= 0 || ink.height <= 0) continue;
        // The renderer puts the pen on whole pixels.
        ink.x += std::round(box.rect.x + run.baseline.x);
        ink.y += std::round(top - run.baseline.y);
        bounds = bounds ? bounds->Union(ink) : ink;
    }
    return bounds;
}

float Text::PreferredWidth() const {
    if (!preferredWidth_) {
        // A pixel scale of 1 gives the result in canvas units, and without wrapping the box does
        // not affect it.
        TextLayoutSettings s = Settings(1.0f, glm::vec2(0.0f));
        s.wrap = false;
        s.truncate = false;
        preferredWidth_ = LayoutText(Lines(), s).size.x;
    }
    return *preferredWidth_;
}

float Text::PreferredHeight() const {
    glm::vec2 size = GetRectTransform().Size();
    // Wrapping makes the height depend on the width, so a box resized from 200 to 150 is measured
    // anew.
    if (!preferredHeight_ || preferredHeight_->x != size.x) {
        TextLayoutSettings s = Settings(1.0f, size);
        s.truncate = false;
        preferredHeight_ = glm::vec2(size.x, LayoutText(Lines(), s).size.y);
    }
    return preferredHeight_->y;
}

}  // namespace engine::ui
