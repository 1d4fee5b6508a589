#pragma once
// A text widget: DejaVu fonts, a size in canvas units, alignment, colour, rich-text markup (see
// rich_text.h) and line breaks. Drawn at the pixel size it lands on, so it stays crisp.
// Vertical overflow is allowed by default, so a box a little too short never hides its text.

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/layout_source.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_anchor.h"
#include "engine/ui/text_layout.h"

namespace engine::ui {

enum class FontStyle { Normal, Bold, Italic, BoldItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic, public LayoutSource {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    // The family: "DejaVuSans" (default); the style picks its bold and oblique faces.
    const std::string& FontFamily() const { return family_; }
    void SetFontFamily(std::string family);
    // Canvas units; clamped to 1..512.
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);
    FontStyle GetFontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style);
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    bool RichText() const { return richText_; }
    void SetRichText(bool on);
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) {
        lineSpacing_ = spacing;
        Invalidate();
    }
    HorizontalWrapMode HorizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) {
        horizontalOverflow_ = mode;
        Invalidate();
    }
    VerticalWrapMode VerticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode) { verticalOverflow_ = mode; }

    // The parsed lines (markup applied, colours without the widget's tint).
    const std::vector<RichLine>& Lines() const;

    std::string DisplayText() const override { return text_; }
    void Draw(const DrawContext& context) const override;
    std::optional<engine::Rect> DrawnBounds(const DrawContext& context) const override;

    float PreferredWidth() const override;
    float PreferredHeight() const override;

private:
    TextStyle BaseStyle() const;
    TextLayoutSettings Settings(float pixelScale, glm::vec2 box) const;
    const TextBlock& CachedLayout(float pixelScale, glm::vec2 box) const;
    void Invalidate();

    std::string text_;
    std::string family_ = "DejaVuSans";
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    float lineSpacing_ = 1;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Overflow;

    struct LayoutKey {
        float pixelScale;
        glm::vec2 box;
        TextAnchor alignment;
        bool wrap, truncate;
        float lineSpacing;
        bool operator==(const LayoutKey&) const = default;
    };
    mutable std::optional<std::vector<RichLine>> lines_;
    mutable std::optional<LayoutKey> layoutKey_;
    mutable TextBlock layout_;
    mutable std::optional<float> preferredWidth_;
    mutable std::optional<glm::vec2> preferredHeight_;  // (width it was measured at, height)
};

}  // namespace engine::ui
