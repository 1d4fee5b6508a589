#pragma once
// Rich-text colour tags and Roman numerals.

#include <string>
#include <string_view>

namespace helper::Extensions {

// "<color=" + color + ">" + value + "</color>".
std::string SetColor(std::string_view value, std::string_view color);
std::string ColorRed(std::string_view value);

// 1 to 3999 in Roman numerals (14: XIV); 0 is the empty text; anything else is "0".
std::string ToRoman(int number);

}  // namespace helper::Extensions
