#pragma once
// Upper and lower case of UTF-8 text: ASCII and the accented Latin letters (Latin-1 and Latin
// Extended-A), so French, German, Spanish and the like change case whole. Other characters stay.

#include <string>
#include <string_view>

namespace LocalisationKit {

enum class ETextCase { Free = 0, UpperCase = 1, LowerCase = 2 };

std::string ToUpperCase(std::string_view text);
std::string ToLowerCase(std::string_view text);
// Free gives the text unchanged.
std::string ApplyTextCase(std::string_view text, ETextCase textCase);

}  // namespace LocalisationKit
