/*
 * Changes case by decoding UTF-8 to code points, mapping each one and encoding it again. MapCase
 * runs that loop for both directions, with Upper or Lower as the mapping and Append as the
 * encoder.
 */
#include "toolkit/localisationkit/text_case.h"

#include "engine/render/text.h"

namespace LocalisationKit {
namespace {

// The first byte carries the length mark and the top bits, each later byte six more bits. U+00E9
// gives C0 | 3 = C3, then 80 | 29 = A9.
void Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char32_t Upper(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    // Latin-1 pairs lie 32 apart: E9 (é) becomes C9 (É). F7 is the division sign and has no case;
    // DF (ß) is below the range and stays.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    // The capital of ÿ lies outside Latin-1, so the step of 32 does not fit.
    if (c == 0xFF) return 0x178;
    // The excluded code points have no partner next to them. Otherwise U+0153 (œ) is odd and
    // becomes U+0152, while U+0142 (ł) is in a shifted range, is even and becomes U+0141.
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
        // Latin Extended-A pairs: even upper, odd lower, but shifted by one from U+0139 to U+0148
        // and from U+0179 on.
        bool shifted = (c >= 0x139 && c <= 0x148) || c >= 0x179;
        bool lower = shifted ? (c % 2 == 0) : (c % 2 == 1);
        if (lower && c != 0x178) return c - 1;
    }
    return c;
}

char32_t Lower(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c == 0x178) return 0xFF;
    // Mirrors Upper, with the same exclusions and shifted ranges; change both together. U+0141 is
    // shifted and odd, so it becomes U+0142.
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
        bool shifted = (c >= 0x139 && c <= 0x148) || c >= 0x179;
        bool upper = shifted ? (c % 2 == 1) : (c % 2 == 0);
        if (upper && c != 0x178) return c + 1;
    }
    return c;
}

template <class Map>
std::string MapCase(std::string_view text, Map map) {
    std::string out;
    // Upper and Lower keep a character's encoded length, so the input size is the right reserve.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t start = i;
        char32_t c = engine::NextCodePoint(text, i);
        if (c == 0xFFFD) {
            out.append(text.substr(start, i - start));  // bytes that are not UTF-8 pass as they are
            continue;
        }
        Append(out, map(c));
    }
    return out;
}

}  // namespace

std::string ToUpperCase(std::string_view text) {
    return MapCase(text, Upper);
}

std::string ToLowerCase(std::string_view text) {
    return MapCase(text, Lower);
}

std::string ApplyTextCase(std::string_view text, ETextCase textCase) {
    switch (textCase) {
        case ETextCase::UpperCase: return ToUpperCase(text);
        case ETextCase::LowerCase: return ToLowerCase(text);
        case ETextCase::Free:
        // A value outside the enum is treated as Free.
        default: return std::string(text);
    }
}

}  // namespace LocalisationKit
