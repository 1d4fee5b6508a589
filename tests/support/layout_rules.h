#pragma once
// The layout check's rules over one screen as `arcade --dump-ui` prints it (app/ui_dump.h):
//
// - covered: a text, a figure or a visible interactive widget with something drawn above it that
//   is not its own part (a label on its button, a child on its card), and not a deliberate overlay
//   it lies beneath; for an interactive widget, an invisible target above it that takes its presses
//   counts too. Layers of one text (a shadow copy under the same words) are one text. A scroll
//   view's surface is no subject (its rows are), and neither is what a deliberate overlay dims.
// - cut: a text, a figure or a visible button reaching past the safe area (world figures: past the
//   screen). A widget that covers the whole safe area (a dim that closes its dialog) is not cut,
//   nor is what a deliberate overlay dims.
// - overflow: a text whose glyphs run past its box.
// - faint: a text or a figure in nearly the colour of what lies under its middle (contrast below
//   kFaintContrast), where every layer down to an opaque one is a plain image.
// - notched: an image over the whole screen with rounded corners, which leave the screen's corners
//   bare, or one over the whole safe area that stops short of the screen's edges.
//
// Sizes count only beyond kTolerance pixels, so touching edges and antialiasing pass. A widget that
// covers the whole safe area and takes presses (a dim that closes its dialog, a tap-anywhere layer)
// can be neither hidden nor cut.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace layout_rules {

inline constexpr float kTolerance = 4.0f;
// Below this alpha a widget neither hides anything nor is hidden.
inline constexpr float kVisibleAlpha = 0.15f;
// Contrast ratio of luminances, (lighter + 0.05) / (darker + 0.05): 1 for one colour, 21 for black on
// white.
inline constexpr float kFaintContrast = 1.3f;

struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
};

struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    float Width() const { return x1 - x0; }
    float Height() const { return y1 - y0; }
    Box Intersect(const Box& o) const;
    bool operator==(const Box&) const = default;
};

struct Widget {
    std::string kind;  // text, figure, image
    bool interactive = false;
    Box box;
    Box drawn;
    std::optional<Box> clip;
    bool world = false;
    float alpha = 1;
    std::optional<Rgba> color;
    std::string shape;
    float cornerRadius = 0;
    bool hits = false;
    std::string path;
    std::string handler;
    bool dragsOnly = false;
    std::string overlay;
    std::string text;

    // What of it shows: its drawn pixels inside its masks.
    Box Seen() const { return clip ? drawn.Intersect(*clip) : drawn; }
    bool Visible() const { return alpha >= kVisibleAlpha; }
};

struct Screen {
    float width = 0, height = 0;
    Box safe;
    std::vector<Widget> widgets;  // in drawing order
};

// The dump's "screen" line and what follows it (lines before it, such as a scene dump, are skipped).
// None, with the reason in `error`, when a line cannot be read.
std::optional<Screen> ParseDump(std::string_view dump, std::string* error);

// One sentence per fault, naming the widgets by path.
std::vector<std::string> FindFaults(const Screen& screen);

}  // namespace layout_rules
