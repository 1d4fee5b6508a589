// Rich-text markup in the texts the games show (string tables, challenge descriptions, downloaded app
// names): every character outside a tag it applies is kept, in order, and the text lays out at finite
// places at any size a tag asks for.
// Seeds: fuzz/seeds/rich_text/* assets/localisation/*/*.xml
// Smoke mutations: 60000

#include <cmath>

#include "engine/ui/rich_text.h"
#include "engine/ui/text_layout.h"
#include "fuzz/support/fuzz_support.h"

namespace {

std::string Joined(const std::vector<engine::ui::RichLine>& lines) {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += '\n';
        for (const engine::ui::TextRun& run : lines[i]) out += run.text;
    }
    return out;
}

bool Finite(glm::vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace engine::ui;
    fuzz::QuietEngine();
    const std::string_view text = fuzz::AsText(data, size);

    std::string plain(text);
    for (size_t at = 0; (at = plain.find("\r\n", at)) != std::string::npos;) plain.erase(at, 1);
    FUZZ_CHECK(Joined(ParseRichText(text, TextStyle{}, false)) == plain);

    const std::vector<RichLine> lines = ParseRichText(text, TextStyle{});
    FUZZ_CHECK(Joined(lines) == StripRichText(text));
    for (const RichLine& line : lines)
        for (const TextRun& run : line)
            FUZZ_CHECK(!run.text.empty() && std::isfinite(run.style.size) && run.style.size > 0);

    TextLayoutSettings settings;
    settings.box = {300, 120};
    settings.truncate = true;
    const TextBlock block = LayoutText(lines, settings);
    FUZZ_CHECK(Finite(block.size));
    for (const GlyphRun& run : block.runs) FUZZ_CHECK(Finite(run.baseline) && std::isfinite(run.width));
    return 0;
}
