/*
 * Turns marked-up text into lines of styled runs. A Parser walks the text once, keeping a list of
 * open tags; each character is appended in the style those tags give at that point. Markup that
 * can't be applied goes through the same path as ordinary text, so nothing of it is lost.
 * StripRichText uses the same parser and keeps only the characters.
 */
#include "engine/ui/rich_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/ascii.h"

namespace engine::ui {
namespace {

struct NamedColor {
    std::string_view name;
    uint32_t rgb;
};

// Names must be lower case here, because ParseColor lowers its input before comparing.
constexpr NamedColor kNamedColors[] = {
    {"aqua", 0x00ffff},    {"black", 0x000000},    {"blue", 0x0000ff},      {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff},   {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xffa500},  {"purple", 0x800080},   {"red", 0xff0000},       {"silver", 0xc0c0c0},
    {"teal", 0x008080},    {"white", 0xffffff},    {"yellow", 0xffff00},
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

std::optional<float> ParseSize(std::string_view v) {
    v = Unquote(v);
    float value = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    // The whole value must be a number, so 12px is refused. from_chars also reads inf and nan,
    // hence the finite check.
    if (ec != std::errc() || end != v.data() + v.size() || !std::isfinite(value) || value <= 0)
        return std::nullopt;
    return value;
}

enum class TagKind { Color, Size, Bold, Italic };

struct Tag {
    TagKind kind;
    bool closing;
    Color color;
    float size = 0;
};

std::optional<Tag> ParseTag(std::string_view body) {
    bool closing = !body.empty() && body.front() == '/';
    if (closing) body.remove_prefix(1);
    // Without an equals sign find gives npos and the name is the whole body, which is how hasValue
    // tells the cases apart: size=20 splits into size and 20. Tag names are case-sensitive.
    std::string_view name = body.substr(0, body.find('='));
    std::string_view value = name.size() < body.size() ? body.substr(name.size() + 1) : std::string_view();
    bool hasValue = name.size() < body.size();
    if (closing && hasValue) return std::nullopt;
    Tag tag{TagKind::Bold, closing, Color::White()};
    if (name == "b" && !hasValue) {
        tag.kind = TagKind::Bold;
    } else if (name == "i" && !hasValue) {
        tag.kind = TagKind::Italic;
    } else if (name == "color") {
        tag.kind = TagKind::Color;
        if (!closing && !(hasValue && ParseColor(Unquote(value), tag.color))) return std::nullopt;
    } else if (name == "size") {
        tag.kind = TagKind::Size;
        if (!closing) {
            std::optional<float> size = hasValue ? ParseSize(value) : std::nullopt;
            if (!size) return std::nullopt;
            tag.size = *size;
        }
    } else {
        return std::nullopt;
    }
    return tag;
}

class Parser {
public:
    Parser(const TextStyle& base, bool rich) : base_(base), rich_(rich) {}

    std::vector<RichLine> Run(std::string_view text) {
        // There is always a line for Append to write to, and empty text gives one empty line.
        lines_.emplace_back();
        for (size_t i = 0; i < text.size();) {
            char c = text[i];
            // Drops the carriage return of a CRLF pair and lets the line feed end the line; a lone
            // carriage return stays as text.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
                continue;
            }
            if (c == '\n') {
                lines_.emplace_back();
                ++i;
                continue;
            }
            if (c == '<' && rich_ && TryTag(text, i)) continue;
            Append(c);
            ++i;
        }
        return std::move(lines_);
    }

private:
    // Applies the tag at text[i] and moves past it; false leaves it as text.
    bool TryTag(std::string_view text, size_t& i) {
        // Stopping at a line break or another opening bracket keeps a stray bracket from
        // swallowing a real tag after it: the stray one becomes text and the next is tried on its
        // own.
        size_t close = text.find_first_of(">\n<", i + 1);
        if (close == std::string_view::npos || text[close] != '>') return false;
        std::optional<Tag> tag = ParseTag(text.substr(i + 1, close - i - 1));
        if (!tag || !Apply(*tag)) return false;
        i = close + 1;
        return true;
    }

    bool Apply(const Tag& tag) {
        if (tag.closing) {
            // Closes the latest open tag of that kind, even when others were opened after it:
            // bold, italic, then a closing bold leaves italic on.
            auto it =
                std::find_if(open_.rbegin(), open_.rend(), [&](const Tag& t) { return t.kind == tag.kind; });
            if (it == open_.rend()) return false;
            // A reverse iterator's base is one element further on, so next(it).base() is the
            // forward iterator to the element found.
            open_.erase(std::next(it).base());
        } else {
            open_.push_back(tag);
        }
        return true;
    }

    TextStyle Current() const {
        TextStyle style = base_;
        // Applied in opening order, so the innermost colour or size wins and closing it brings
        // back the outer one. Open tags carry over line breaks.
        for (const Tag& t : open_) {
            switch (t.kind) {
                case TagKind::Color:
                    style.color = t.color;
                    break;
                case TagKind::Size:
                    style.size = t.size;
                    break;
                case TagKind::Bold:
                    style.bold = true;
                    break;
                case TagKind::Italic:
                    style.italic = true;
                    break;
            }
        }
        return style;
    }

    void Append(char c) {
        RichLine& line = lines_.back();
        TextStyle style = Current();
        // A run is split only when the style really differs, so a tag pair with nothing inside
        // leaves the run whole. Bytes of a multi-byte UTF-8 character stay together, as no tag can
        // begin between them.
        if (line.empty() || !(line.back().style == style)) line.push_back({std::string(), style});
        line.back().text.push_back(c);
    }

    TextStyle base_;
    bool rich_;
    std::vector<Tag> open_;
    std::vector<RichLine> lines_;
};

}  // namespace

// Writes out only on success; on false the caller's colour is untouched.
bool ParseColor(std::string_view value, Color& out) {
    if (!value.empty() && value.front() == '#') {
        std::string_view hex = value.substr(1);
        // The length check also keeps the loop below within the eight digits.
        if (hex.size() != 3 && hex.size() != 6 && hex.size() != 8) return false;
        int digits[8] = {};
        for (size_t i = 0; i < hex.size(); ++i)
            if ((digits[i] = HexDigit(hex[i])) < 0) return false;
        if (hex.size() == 3) {
            // Times 17 doubles a hex digit: 8 becomes 0x88, which is 136, and f becomes 255.
            out = Color::FromBytes(digits[0] * 17, digits[1] * 17, digits[2] * 17);
            return true;
        }
        // Joins digit pair k into a byte: 8 and 0 give 8 * 16 + 0 = 128.
        auto byte = [&](int k) { return static_cast<uint8_t>(digits[2 * k] * 16 + digits[2 * k + 1]); };
        out = Color::FromBytes(byte(0), byte(1), byte(2), hex.size() == 8 ? byte(3) : 255);
        return true;
    }
    std::string lower = ToLowerAscii(value);
    for (const NamedColor& named : kNamedColors)
        if (named.name == lower) {
            out = Color::FromHex(named.rgb);
            return true;
        }
    return false;
}

std::vector<RichLine> ParseRichText(std::string_view text, const TextStyle& base, bool rich) {
    return Parser(base, rich).Run(text);
}

std::string StripRichText(std::string_view text) {
    std::string out;
    // The base style doesn't matter, since only the text of the runs is kept.
    std::vector<RichLine> lines = ParseRichText(text, TextStyle{});
    for (size_t i = 0; i < lines.size(); ++i) {
        // Breaks go between lines, so a trailing one survives through the empty last line; CRLF
        // comes out as a single line feed.
        if (i > 0) out.push_back('\n');
        for (const TextRun& run : lines[i]) out += run.text;
    }
    return out;
}

}  // namespace engine::ui
