#pragma once
// Section indices read from text: the debug level select, a whole number from -1 (no fixed section) up
// to the last template, and the names sections carry.

#include <optional>
#include <string_view>

namespace floatara {

// None for any other text, which then changes nothing.
std::optional<int> ParseLevelSelect(std::string_view text, int templateCount);
// A section's name as the spawner gives it: its template index, 0 up to the last template.
std::optional<int> ParseSectionIndex(std::string_view name, int templateCount);

}  // namespace floatara
