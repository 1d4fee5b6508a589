#include "games/floatara/rules/level_select.h"

#include <charconv>

namespace floatara {

// Trims plain spaces at both ends because from_chars does not skip them.
std::optional<int> ParseLevelSelect(std::string_view text, int templateCount) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The end check refuses trailing characters, so "12a" gives none instead of 12.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    if (value < -1 || value >= templateCount) return std::nullopt;
    return value;
}

// Narrows the same parse to real templates: with 25 of them "24" passes, while "-1" and "25" do
// not.
std::optional<int> ParseSectionIndex(std::string_view name, int templateCount) {
    std::optional<int> index = ParseLevelSelect(name, templateCount);
    if (!index || *index < 0) return std::nullopt;
    return index;
}

}  // namespace floatara
