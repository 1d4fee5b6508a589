/*
 * Turns a tab-separated screen dump into widgets and reports layout faults as sentences. ParseDump
 * fills a Screen or stops at the first line it cannot read; FindFaults then passes that unchanged
 * Screen to one function per rule, and they append to a shared list. The rules depend on drawing
 * order: a widget can be hidden only by a later index, and its backdrop comes only from earlier
 * ones. Most geometry uses Seen, the drawn box inside the clip, while the overflow rule compares
 * the raw boxes.
 */
#include "support/layout_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace layout_rules {
namespace {

// Empty parts are kept, so callers can check exact field counts: "a,,b" gives three parts and an
// empty text gives one empty part.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

bool ReadNumber(const std::string& text, float& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    // The number must fill the whole text: "12px" fails because parsing stops at the "p".
    return end && *end == '\0';
}

bool ReadBox(const std::string& text, Box& out) {
    std::vector<std::string> n = Split(text, ',');
    return n.size() == 4 && ReadNumber(n[0], out.x0) && ReadNumber(n[1], out.y0) &&
           ReadNumber(n[2], out.x1) && ReadNumber(n[3], out.y1);
}

bool ReadColor(const std::string& hex, Rgba& out) {
    if (hex.size() != 8) return false;
    char* end = nullptr;
    unsigned long v = std::strtoul(hex.c_str(), &end, 16);
    if (!end || *end != '\0') return false;
    // The digits run red, green, blue, alpha from the top byte down: "ff800080" gives 1, 0.502, 0
    // and 0.502.
    out = {((v >> 24) & 0xff) / 255.0f, ((v >> 16) & 0xff) / 255.0f, ((v >> 8) & 0xff) / 255.0f,
           (v & 0xff) / 255.0f};
    return true;
}

bool ReadShape(const std::string& text, Widget& w) {
    std::size_t colon = text.find(':');
    // Without a colon the substring takes the whole text and the radius stays 0. "rounded:12"
    // gives radius 12, while "rounded:" fails on its empty number.
    w.shape = text.substr(0, colon);
    return !w.shape.empty() &&
           (colon == std::string::npos || ReadNumber(text.substr(colon + 1), w.cornerRadius));
}

bool ReadQuoted(const std::string& text, std::string& out) {
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') return false;
    out.clear();
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        char c = text[i];
        // The bound keeps the closing quote from being taken as an escaped character, so a lone
        // backslash just before it is copied as it is. Escapes other than n and t stand for the
        // character itself.
        if (c == '\\' && i + 2 < text.size()) {
            char e = text[++i];
            out += e == 'n' ? '\n' : e == 't' ? '\t' : e;
        } else {
            out += c;
        }
    }
    return true;
}

bool ReadAttribute(const std::string& field, Widget& w) {
    std::size_t eq = field.find('=');
    std::string key = field.substr(0, eq), value = eq == std::string::npos ? "" : field.substr(eq + 1);
    // Flags are matched against the whole field, so "hits=1" is not accepted as "hits". A field
    // that matches nothing below makes its line unreadable.
    if (field == "world") return w.world = true;
    if (field == "hits") return w.hits = true;
    if (field == "drags") return w.dragsOnly = true;
    if (key == "clip") return ReadBox(value, w.clip.emplace());
    if (key == "alpha") return ReadNumber(value, w.alpha);
    if (key == "color") return ReadColor(value, w.color.emplace());
    if (key == "shape") return ReadShape(value, w);
    if (key == "handler") return !(w.handler = value).empty();
    if (key == "overlay") return !(w.overlay = value).empty();
    if (key == "text") return ReadQuoted(value, w.text);
    return false;
}

bool ReadWidget(const std::string& line, Widget& w) {
    // Five fields are required in fixed order: kind, "interactive" or "-", box, drawn box and
    // path. Attributes follow in any order. A tab inside a quoted text has to arrive escaped, or
    // it would split the field here.
    std::vector<std::string> f = Split(line, '\t');
    if (f.size() < 5 || (f[0] != "text" && f[0] != "figure" && f[0] != "image")) return false;
    if (f[1] != "interactive" && f[1] != "-") return false;
    w.kind = f[0];
    w.interactive = f[1] == "interactive";
    if (!ReadBox(f[2], w.box) || !ReadBox(f[3], w.drawn) || f[4].empty()) return false;
    w.path = f[4];
    for (std::size_t i = 5; i < f.size(); ++i)
        if (!ReadAttribute(f[i], w)) return false;
    return true;
}

bool IsUnder(const std::string& path, const std::string& root) {
    // The prefix must end at a path boundary: "menu/play" is under "menu", but "menubar" is not.
    // An empty root contains nothing, so widgets without a handler or overlay get no exemption
    // through this test.
    return !root.empty() && path.size() >= root.size() && path.compare(0, root.size(), root) == 0 &&
           (path.size() == root.size() || path[root.size()] == '/');
}

float Area(const Box& b) {
    return std::max(0.0f, b.Width()) * std::max(0.0f, b.Height());
}

std::string Pixels(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.0f px", v);
    return buffer;
}

std::string Name(const Widget& w) {
    std::string name = w.kind + " " + w.path;
    if (!w.text.empty()) name += " \"" + w.text + "\"";
    return name;
}

bool Checked(const Widget& w) {
    // A plain image that takes no presses is treated as decoration: it can hide others but is not
    // itself checked for being covered or cut.
    return w.Visible() && (w.kind == "text" || w.kind == "figure" || w.interactive);
}

// Whether `big` reaches over all of `small`, give or take the tolerance.
bool Covers(const Box& big, const Box& small) {
    return big.x0 <= small.x0 + kTolerance && big.y0 <= small.y0 + kTolerance &&
           big.x1 >= small.x1 - kTolerance && big.y1 >= small.y1 - kTolerance;
}

// A layer that takes presses anywhere on the screen: what lies on it does not hide it.
bool WholeScreenTarget(const Screen& screen, const Widget& w) {
    return w.interactive && !w.world && Covers(w.Seen(), screen.safe);
}

// Under a later deliberate overlay that covers all of it (a dialog's dim): not what the screen shows.
bool Dimmed(const Screen& screen, std::size_t i) {
    const Widget& w = screen.widgets[i];
    // Only the on-screen part has to be covered, so a screen-sized overlay still dims a widget
    // that runs off the edge.
    Box shown = w.Seen().Intersect({0, 0, screen.width, screen.height});
    for (std::size_t j = i + 1; j < screen.widgets.size(); ++j) {
        const Widget& top = screen.widgets[j];
        // The overlay's own contents are excluded; otherwise a dialog's widgets could count as
        // dimmed by the dialog they belong to.
        if (!top.overlay.empty() && top.Visible() && !IsUnder(w.path, top.overlay) &&
            Covers(top.Seen(), shown))
            return true;
    }
    return false;
}

// A copy of the same words under a later text (its shadow or outline): part of that text.
bool UnderLayer(const Screen& screen, std::size_t i) {
    const Widget& w = screen.widgets[i];
    if (w.kind != "text") return false;
    for (std::size_t j = i + 1; j < screen.widgets.size(); ++j) {
        const Widget& top = screen.widgets[j];
        // The later text must share at least half of this one's seen area: a 100 x 20 text has
        // 2000 square pixels and needs 1000 in common. The same word elsewhere on the screen
        // therefore does not pass as its shadow.
        if (top.kind == "text" && top.text == w.text &&
            Area(w.Seen().Intersect(top.Seen())) >= 0.5f * Area(w.Seen()))
            return true;
    }
    return false;
}

// Whether `top`, drawn after `below`, counts as covering it at all.
bool MayCover(const Widget& below, const Widget& top) {
    // A widget too faint to see matters only when it takes hits and the one below is interactive,
    // since it can then intercept presses without hiding anything.
    if (!top.Visible() && !(below.interactive && top.hits)) return false;
    if (IsUnder(top.path, below.path)) return false;  // its own content
    // Content under the interactive widget's handler path is not held against it, even when it
    // lies outside the widget's own path.
    if (below.interactive && IsUnder(top.path, below.handler)) return false;
    // An overlay counts as a cover only for widgets within the subtree it names; for the rest,
    // lying beneath it is intended.
    if (!top.overlay.empty() && !IsUnder(below.path, top.overlay)) return false;
    return true;
}

// One fault per hidden widget: the lowest widget over it, and how many more lie above that one.
void FindCovered(const Screen& screen, std::vector<std::string>& faults) {
    const auto& ws = screen.widgets;
    for (std::size_t i = 0; i < ws.size(); ++i) {
        if (!Checked(ws[i]) || WholeScreenTarget(screen, ws[i]) || UnderLayer(screen, i) ||
            Dimmed(screen, i) || (ws[i].dragsOnly && ws[i].kind == "image"))
            continue;
        Box seen = ws[i].Seen();
        std::string first;
        int more = 0;
        for (std::size_t j = i + 1; j < ws.size(); ++j) {
            if (!MayCover(ws[i], ws[j])) continue;
            Box overlap = seen.Intersect(ws[j].Seen());
            // The overlap must exceed the tolerance in both directions, so a strip 100 px wide and
            // 3 px high is ignored. Disjoint boxes have no width or height left and stop here too.
            if (overlap.Width() <= kTolerance || overlap.Height() <= kTolerance) continue;
            // The scan runs upward in drawing order, so the first hit is the lowest cover. Name is
            // never empty, which lets the string double as the "found" flag.
            if (first.empty())
                first = Name(ws[j]) + " (" + Pixels(overlap.Width()) + " x " + Pixels(overlap.Height()) + ")";
            else
                ++more;
        }
        if (!first.empty())
            faults.push_back("covered: " + Name(ws[i]) + " lies under " + first +
                             (more ? " and " + std::to_string(more) + " more" : ""));
    }
}

// The sides of `inner` that reach past `outer` beyond the tolerance, as "left 12 px, top 5 px".
std::string Excess(const Box& outer, const Box& inner) {
    std::string out;
    auto side = [&](const char* name, float by) {
        if (by > kTolerance) out += (out.empty() ? "" : ", ") + std::string(name) + " " + Pixels(by);
    };
    side("left", outer.x0 - inner.x0);
    // The y axis grows upward here: y0 is the bottom side and y1 the top.
    side("bottom", outer.y0 - inner.y0);
    side("right", inner.x1 - outer.x1);
    side("top", inner.y1 - outer.y1);
    return out;
}

void FindCut(const Screen& screen, std::vector<std::string>& faults) {
    const Box whole{0, 0, screen.width, screen.height};
    for (std::size_t i = 0; i < screen.widgets.size(); ++i) {
        const Widget& w = screen.widgets[i];
        if (!Checked(w) || WholeScreenTarget(screen, w) || Dimmed(screen, i)) continue;
        Box seen = w.Seen();
        // World widgets may enter the strips outside the safe area, so only the screen itself
        // bounds them.
        const Box& bounds = w.world ? whole : screen.safe;
        std::string past = Excess(bounds, seen);
        if (past.empty()) continue;
        // This picks the wording only; the distances stay measured from the chosen bounds. With a
        // safe area starting at x = 40, a widget at x = -10 reads "screen edge (left 50 px)", and
        // one at x = 30 reads "safe area (left 10 px)".
        bool offScreen = !Excess(whole, seen).empty();
        faults.push_back("cut: " + Name(w) + " runs past the " + (offScreen ? "screen edge" : "safe area") +
                         " (" + past + ")");
    }
}

void FindOverflow(const Screen& screen, std::vector<std::string>& faults) {
    for (const Widget& w : screen.widgets) {
        if (w.kind != "text" || !w.Visible()) continue;
        // The clip is left out on purpose of this comparison: glyphs that leave their box count
        // even where a mask hides them.
        std::string past = Excess(w.box, w.drawn);
        if (!past.empty())
            faults.push_back("overflow: the glyphs of " + Name(w) + " run past its box (" + past + ")");
    }
}

// Converts sRGB channels to linear light before weighting them. The weights sum to 1, so white
// gives 1 and black 0. Alpha is ignored, so a translucent colour must be blended with Over first.
float Luminance(const Rgba& c) {
    auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

Rgba Over(const Rgba& top, const Rgba& below) {
    auto mix = [&](float t, float b) { return t * top.a + b * (1 - top.a); };
    return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 1};
}

// The colour under the point from the images drawn before widget `i`, when every layer down to an
// opaque one is a plain colour.
std::optional<Rgba> Backdrop(const Screen& screen, std::size_t i, float x, float y) {
    std::vector<const Widget*> layers;
    for (std::size_t j = 0; j < i; ++j) {
        const Widget& w = screen.widgets[j];
        Box seen = w.Seen();
        bool under = x >= seen.x0 && x < seen.x1 && y >= seen.y0 && y < seen.y1;
        // A figure's parts have colours of their own: what shows there is not known.
        if (under && w.kind == "figure" && !w.world) layers.push_back(&w);
        // An image with no colour listed, or with zero alpha, is passed over as if absent and does
        // not make the backdrop unknown.
        if (under && w.kind == "image" && w.color && w.alpha > 0) layers.push_back(&w);
    }
    std::optional<Rgba> colour;
    std::vector<const Widget*> above;
    // Walks from the topmost layer down and stops at the first opaque one. A figure, texture or
    // gradient met before that makes the colour unknown; one beneath the opaque layer is never
    // reached and does no harm.
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        if ((*it)->kind == "figure" || (*it)->shape == "texture" || (*it)->shape == "gradient")
            return std::nullopt;
        above.push_back(*it);
        if ((*it)->color->a >= 0.99f) {
            colour = *(*it)->color;
            break;
        }
    }
    if (!colour) return std::nullopt;
    // Blends back upward. The last entry is the opaque layer already held in the colour, so the
    // walk starts one above it; with a single layer nothing is left to blend.
    for (auto it = above.rbegin() + 1; it < above.rend(); ++it) colour = Over(*(*it)->color, *colour);
    return colour;
}

void FindFaint(const Screen& screen, std::vector<std::string>& faults) {
    for (std::size_t i = 0; i < screen.widgets.size(); ++i) {
        const Widget& w = screen.widgets[i];
        if ((w.kind != "text" && w.kind != "figure") || w.world || !w.Visible() || !w.color ||
            UnderLayer(screen, i))
            continue;
        Box seen = w.Seen();
        // Only the middle of the seen box is sampled, so a backdrop that changes elsewhere under
        // the widget goes unnoticed.
        std::optional<Rgba> below =
            Backdrop(screen, i, (seen.x0 + seen.x1) * 0.5f, (seen.y0 + seen.y1) * 0.5f);
        if (!below) continue;
        // The widget's colour is blended onto the backdrop before comparing. White at alpha 0.1 on
        // black has a luminance of about 0.01, so the contrast is 0.06 / 0.05 = 1.2, below the
        // limit.
        float a = Luminance(Over(*w.color, *below)), b = Luminance(*below);
        float contrast = (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
        if (contrast < kFaintContrast) {
            char ratio[32];
            std::snprintf(ratio, sizeof ratio, "%.2f", contrast);
            faults.push_back("faint: " + Name(w) + " barely stands out from what lies under it (contrast " +
                             ratio + ")");
        }
    }
}

void FindNotched(const Screen& screen, std::vector<std::string>& faults) {
    const Box whole{0, 0, screen.width, screen.height};
    for (const Widget& w : screen.widgets) {
        if (w.kind != "image" || !w.Visible()) continue;
        // An image short of the full screen is reported only if it fills the safe area; smaller
        // images are no backgrounds and are skipped.
        if (!Covers(w.Seen(), whole)) {
            if (Covers(w.Seen(), screen.safe))
                faults.push_back("notched: " + Name(w) +
                                 " covers the safe area but not the screen, leaving the notch's strips bare");
            continue;
        }
        // A rounded shape counts only when its radius exceeds the tolerance, so a 4 px radius
        // passes.
        bool round = w.shape == "circle" || w.shape == "ring" || w.shape == "triangle" ||
                     w.shape == "polygon" || (w.shape == "rounded" && w.cornerRadius > kTolerance);
        if (round)
            faults.push_back("notched: " + Name(w) + " covers the screen with a " + w.shape +
                             " shape, leaving the screen's corners bare");
    }
}

}  // namespace

Box Box::Intersect(const Box& o) const {
    Box r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    // Disjoint boxes collapse to zero size instead of going negative: x ranges 0..10 and 20..30
    // give 20..20.
    r.x1 = std::max(r.x0, r.x1);
    r.y1 = std::max(r.y0, r.y1);
    return r;
}

std::optional<Screen> ParseDump(std::string_view dump, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<Screen> {
        if (error) *error = why;
        return std::nullopt;
    };
    std::vector<std::string> lines = Split(dump, '\n');
    std::size_t at = 0;
    while (at < lines.size() && lines[at].rfind("screen\t", 0) != 0) ++at;
    // Catches both a missing "screen" line and one with nothing after it, so reading the next line
    // below stays in range.
    if (at + 1 >= lines.size()) return fail("no \"screen\" and \"safe\" lines");
    Screen screen;
    std::vector<std::string> size = Split(lines[at], '\t'), safe = Split(lines[at + 1], '\t');
    if (size.size() != 3 || !ReadNumber(size[1], screen.width) || !ReadNumber(size[2], screen.height))
        return fail("unreadable line: " + lines[at]);
    if (safe.size() != 5 || safe[0] != "safe" || !ReadNumber(safe[1], screen.safe.x0) ||
        !ReadNumber(safe[2], screen.safe.y0) || !ReadNumber(safe[3], screen.safe.x1) ||
        !ReadNumber(safe[4], screen.safe.y1))
        return fail("unreadable line: " + lines[at + 1]);
    for (std::size_t i = at + 2; i < lines.size(); ++i) {
        // Blank lines are skipped, including the empty part that a final newline leaves after
        // splitting.
        if (lines[i].empty()) continue;
        Widget w;
        // One bad line rejects the whole dump, so a widget cannot drop out of the checks
        // unnoticed.
        if (!ReadWidget(lines[i], w)) return fail("unreadable line: " + lines[i]);
        screen.widgets.push_back(std::move(w));
    }
    return screen;
}

std::vector<std::string> FindFaults(const Screen& screen) {
    // Faults come grouped by rule, and within a rule in drawing order. An empty list means no rule
    // objected.
    std::vector<std::string> faults;
    FindCovered(screen, faults);
    FindCut(screen, faults);
    FindOverflow(screen, faults);
    FindFaint(screen, faults);
    FindNotched(screen, faults);
    return faults;
}

}  // namespace layout_rules
