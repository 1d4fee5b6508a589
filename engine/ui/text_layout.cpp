/*
 * Breaks styled lines into words, wraps them to a width and places them as glyph runs inside a
 * box. Each source line goes through Atomize() for measuring and Wrap() for line breaks.
 * LayoutText() then makes two passes: the first stacks the lines and finds their total height, the
 * second aligns them and builds the runs, since vertical alignment needs that height. Measures are
 * in pixels, because FontFor() applies the pixel scale when it picks the font.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

// The style pointer leads into the source lines, which must outlive the atoms.
struct Atom {
    std::string text;
    const TextStyle* style;
    std::shared_ptr<Font> font;
    float width = 0;
    bool space = false;
};

using AtomLine = std::vector<Atom>;

// Splits runs into words and runs of spaces, measured with their fonts.
AtomLine Atomize(const RichLine& line, const TextLayoutSettings& s) {
    AtomLine atoms;
    for (const TextRun& run : line) {
        std::shared_ptr<Font> font = FontFor(s.family, run.style, s.pixelScale);
        size_t i = 0;
        while (i < run.text.size()) {
            bool space = run.text[i] == ' ' || run.text[i] == '\t';
            size_t j = i;
            while (j < run.text.size() && ((run.text[j] == ' ' || run.text[j] == '\t') == space)) ++j;
            Atom atom{run.text.substr(i, j - i), &run.style, font, 0, space};
            atom.width = font->MeasureText(atom.text);
            atoms.push_back(std::move(atom));
            i = j;
        }
    }
    return atoms;
}

void TrimTrailingSpaces(AtomLine& line) {
    while (!line.empty() && line.back().space) line.pop_back();
}

float Width(const AtomLine& line) {
    float w = 0;
    for (const Atom& a : line) w += a.width;
    return w;
}

// Breaks one source line into lines no wider than maxWidth (when wrapping).
void Wrap(AtomLine atoms, float maxWidth, bool wrap, std::vector<AtomLine>& out) {
    AtomLine current;
    float width = 0;
    bool continuation = false;
    bool hasWord = false;
    for (size_t k = 0; k < atoms.size();) {
        if (atoms[k].space) {
            if (!(continuation && current.empty())) {
                width += atoms[k].width;
                current.push_back(std::move(atoms[k]));
            }
            ++k;
            continue;
        }
        // A word may span several runs (styles): it breaks as one.
        size_t end = k;
        float wordWidth = 0;
        while (end < atoms.size() && !atoms[end].space) wordWidth += atoms[end++].width;
        // The first word is placed even when it is too wide, so it leaves no empty line above it.
        // With maxWidth 100, a word of 60, a space of 10 and a word of 50 reach 120: the space is
        // trimmed and the second word opens a new line.
        if (wrap && hasWord && width + wordWidth > maxWidth) {
            TrimTrailingSpaces(current);
            out.push_back(std::move(current));
            current.clear();
            width = 0;
            continuation = true;
        }
        for (; k < end; ++k) current.push_back(std::move(atoms[k]));
        width += wordWidth;
        hasWord = true;
    }
    if (continuation) TrimTrailingSpaces(current);
    // Reached for an empty source line too, so a blank line still takes up height.
    out.push_back(std::move(current));
}

}  // namespace

std::shared_ptr<Font> FontFor(const std::string& family, const TextStyle& style, float pixelScale) {
    // The renderer's font set has no oblique faces: italic text stays upright.
    std::string name = style.bold ? family + "-Bold" : family;
    float px = style.size * pixelScale;
    // 14 units at a scale of 1.25 are 17.5 pixels and round to 18. A size that is not finite
    // becomes 1, as lround has no defined result for it.
    int size = std::isfinite(px) ? static_cast<int>(std::lround(std::clamp(px, 1.0f, 512.0f))) : 1;
    return Font::Get(name, size);
}

TextBlock LayoutText(const std::vector<RichLine>& lines, const TextLayoutSettings& s) {
    bool wrap = s.wrap && s.box.x > 0;
    std::vector<AtomLine> wrapped;
    for (const RichLine& line : lines) Wrap(Atomize(line, s), s.box.x, wrap, wrapped);

    TextStyle baseStyle;
    baseStyle.size = s.baseSize;
    std::shared_ptr<Font> baseFont = FontFor(s.family, baseStyle, s.pixelScale);

    struct Placed {
        const AtomLine* atoms;
        float top, ascent, width;
    };
    std::vector<Placed> placed;
    float y = 0, height = 0;
    for (const AtomLine& line : wrapped) {
        float ascent = 0, lineHeight = 0;
        if (line.empty()) {
            ascent = baseFont->Ascent();
            lineHeight = baseFont->LineHeight();
        }
        for (const Atom& a : line) {
            ascent = std::max(ascent, a.font->Ascent());
            lineHeight = std::max(lineHeight, a.font->LineHeight());
        }
        // Half a pixel of overshoot is allowed: in a box 40 high a line ending at 40.4 stays,
        // while one ending at 40.6 is dropped with all lines after it.
        if (s.truncate && y + lineHeight > s.box.y + 0.5f) break;
        placed.push_back({&line, y, ascent, Width(line)});
        height = y + lineHeight;
        y += lineHeight * s.lineSpacing;
    }

    TextBlock block;
    glm::vec2 align = AnchorFractions(s.alignment);
    // Negative when the text is taller than the box; with a fraction of 0.5 it then sticks out
    // equally above and below.
    float yOffset = (s.box.y - height) * align.y;
    for (const Placed& p : placed) {
        float x = (s.box.x - p.width) * align.x;
        block.lineWidths.push_back(p.width);
        block.size.x = std::max(block.size.x, p.width);
        float baseline = yOffset + p.top + p.ascent;
        GlyphRun* current = nullptr;  // the run of this line that the next atom may extend
        for (const Atom& a : *p.atoms) {
            if (current && current->font == a.font && current->color == a.style->color) {
                current->text += a.text;
                current->width += a.width;
            } else if (!a.space) {
                block.runs.push_back({a.text, a.font, a.style->color, {x, baseline}, a.width});
                // Taken again after each push_back, which may move the runs in memory.
                current = &block.runs.back();
            }
            x += a.width;
        }
    }
    block.size.y = height;
    return block;
}

}  // namespace engine::ui
