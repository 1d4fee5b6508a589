#pragma once
// Lines of styled runs broken into wrapped, aligned lines of glyph runs, in pixels.
//
// Fonts come at the style's size times the pixel scale, so text is measured and drawn at the
// resolution it lands on. Wrapping breaks between words (spaces); a word longer than the width
// takes a line of its own. Positions are from the top-left of the box, y downwards.

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/render/text.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_anchor.h"

namespace engine::ui {

struct TextLayoutSettings {
    std::string family = "DejaVuSans";
    float pixelScale = 1;   // pixels per canvas unit
    glm::vec2 box{0.0f};    // pixels
    bool wrap = true;       // break lines at box.x
    bool truncate = false;  // drop lines that do not fit in box.y
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float baseSize = 14;  // canvas units, for the height of empty lines
};

struct GlyphRun {
    std::string text;
    std::shared_ptr<Font> font;
    Color color;
    glm::vec2 baseline{0.0f};  // left end, from the box's top-left, y down
    float width = 0;
};

struct TextBlock {
    std::vector<GlyphRun> runs;
    std::vector<float> lineWidths;
    glm::vec2 size{0.0f};  // the laid-out lines, before alignment
};

// The font for a style: the family or its "-Bold" face, at the style's size times the pixel scale.
std::shared_ptr<Font> FontFor(const std::string& family, const TextStyle& style, float pixelScale);

TextBlock LayoutText(const std::vector<RichLine>& lines, const TextLayoutSettings& settings);

}  // namespace engine::ui
