#pragma once
// The debug level select: a whole number from -1 (no fixed section) up to the last template.

#include <optional>
#include <string_view>

namespace floatara {

// None for any other text, which then changes nothing.
std::optional<int> ParseLevelSelect(std::string_view text, int templateCount);

}  // namespace floatara
