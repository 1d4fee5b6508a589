/*
 * Builds its results by appending to a string. The colour functions insert both texts unescaped,
 * so tags inside the value stay tags, and ToRoman works greedily down a table of values.
 */
#include "helper_library/extensions/text.h"

#include <array>
#include <utility>

namespace helper::Extensions {

std::string SetColor(std::string_view value, std::string_view color) {
    std::string out = "<color=";
    out.append(color).append(">").append(value).append("</color>");
    return out;
}

std::string ColorRed(std::string_view value) {
    return SetColor(value, "red");
}

std::string ToRoman(int number) {
    // 3999 is the largest number the table can write with no more than three M in a row.
    if (number < 0 || number > 3999) return "0";
    // The order must stay largest first, and the subtractive pairs are entries of their own:
    // without the 900 entry, 900 would come out as DCCCC.
    static constexpr std::array<std::pair<int, const char*>, 13> kNumerals{{{1000, "M"},
                                                                             {900, "CM"},
                                                                             {500, "D"},
                                                                             {400, "CD"},
                                                                             {100, "C"},
                                                                             {90, "XC"},
                                                                             {50, "L"},
                                                                             {40, "XL"},
                                                                             {10, "X"},
                                                                             {9, "IX"},
                                                                             {5, "V"},
                                                                             {4, "IV"},
                                                                             {1, "I"}}};
    std::string out;
    // Each value is taken as often as it fits: 1994 gives M and leaves 994, then CM leaves 94, XC
    // leaves 4 and IV ends it, for MCMXCIV.
    for (const auto& [value, letters] : kNumerals)
        while (number >= value) {
            out += letters;
            number -= value;
        }
    return out;
}

}  // namespace helper::Extensions
