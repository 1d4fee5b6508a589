#pragma once
// Rich-text markup: <color=#rrggbb> or <color=#rrggbbaa> (or a colour name), <size=n>, <b>, <i>,
// each closed by its </tag>. Line breaks end lines. A tag that is not one of these, is malformed,
// or closes nothing that is open stays in the text as it was written.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine::ui {

struct TextStyle {
    Color color = Color::White();
    float size = 14;  // canvas units
    bool bold = false;
    bool italic = false;
    bool operator==(const TextStyle&) const = default;
};

struct TextRun {
    std::string text;
    TextStyle style;
    bool operator==(const TextRun&) const = default;
};

using RichLine = std::vector<TextRun>;

// Lines of runs; an empty line has no runs. With rich off only the line breaks are read.
std::vector<RichLine> ParseRichText(std::string_view text, const TextStyle& base, bool rich = true);
// The text without its markup, line breaks kept.
std::string StripRichText(std::string_view text);
// "#rgb", "#rrggbb", "#rrggbbaa" or a colour name; false when it is none of these.
bool ParseColor(std::string_view value, Color& out);

}  // namespace engine::ui
