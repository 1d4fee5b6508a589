/*
 * Writes one snapshot of the screen as tab-separated text: the report is taken once, and the rest
 * only formats it. The first five fields of a widget line have fixed places; those after the path
 * appear only when they apply, so a reader has to go by their names.
 */
#include "app/ui_dump.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/ui/widget_report.h"

namespace app {
namespace {

std::string Number(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", v);
    return buffer;
}

std::string Corners(const engine::Rect& r) {
    return Number(r.XMin()) + "," + Number(r.YMin()) + "," + Number(r.XMax()) + "," + Number(r.YMax());
}

std::string Hex(engine::Color c) {
    // Clamping keeps each channel to two hex digits, and adding 0.5 rounds to the nearest: 0.5
    // becomes 128, written 80.
    auto byte = [](float v) { return static_cast<unsigned>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return buffer;
}

// Escaping line breaks and tabs keeps a widget on one line and its text in one field. Other bytes
// pass unchanged.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c == '"' || c == '\\')
            out += std::string("\\") + c;
        else
            out += c;
    }
    return out + "\"";
}

}  // namespace

void DumpUi(std::ostream& out) {
    engine::ui::ScreenReport report = engine::ui::ReportScreen();
    const engine::Rect& safe = report.safeArea;
    out << "screen\t" << Number(report.size.x) << '\t' << Number(report.size.y) << '\n';
    out << "safe\t" << Number(safe.XMin()) << '\t' << Number(safe.YMin()) << '\t' << Number(safe.XMax())
        << '\t' << Number(safe.YMax()) << '\n';
    for (const engine::ui::WidgetReport& w : report.widgets) {
        out << engine::ui::KindName(w.kind) << '\t' << (w.Interactive() ? "interactive" : "-") << '\t'
            << Corners(w.box) << '\t' << Corners(w.drawn) << '\t' << w.path;
        if (w.inWorld) out << "\tworld";
        if (w.clip) out << "\tclip=" << Corners(*w.clip);
        // One decimal is coarse here: 0.97 is written as 1.0, so the field's presence tells that
        // the widget is not quite opaque.
        if (w.alpha < 1) out << "\talpha=" << Number(w.alpha);
        if (!w.inWorld) out << "\tcolor=" << Hex(w.color);
        if (!w.shape.empty()) out << "\tshape=" << w.shape;
        // No tab, because the radius continues the shape field.
        if (w.cornerRadius > 0) out << ":" << Number(w.cornerRadius);
        if (w.raycastTarget) out << "\thits";
        if (!w.handler.empty()) out << "\thandler=" << w.handler;
        if (w.dragsOnly) out << "\tdrags";
        if (!w.overlay.empty()) out << "\toverlay=" << w.overlay;
        if (!w.text.empty()) out << "\ttext=" << Quoted(w.text);
        out << '\n';
    }
}

}  // namespace app
