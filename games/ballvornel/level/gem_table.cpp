/*
 * Cuts the text into lines and reads the first two space-separated fields of a line as level and
 * gem count, using Trim and ParseInt from the level text code.
 */
#include "games/ballvornel/level/gem_table.h"

#include <string>

#include "engine/core/log.h"
#include "games/ballvornel/level/level_text.h"

namespace ballvornel {

std::map<int, int> ParseGemTable(std::string_view text) {
    std::map<int, int> table;
    size_t start = 0;
    // The bound includes text.size() so that a last line without a newline is still read. After it
    // start becomes size + 1, which ends the loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = Trim(text.substr(start, end - start));
        start = end + 1;
        if (line.empty()) continue;
        size_t space = line.find(' ');
        // Exactly one space separates the fields: "12 30 x" gives 12 and 30, but "12  30" leaves
        // an empty second field and is rejected.
        std::string_view rest = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
        std::optional<int> level = ParseInt(line.substr(0, space));
        std::optional<int> gems = ParseInt(rest.substr(0, rest.find(' ')));
        if (space == std::string_view::npos || !level.has_value() || !gems.has_value()) {
            engine::Log::Error("Gem table line cannot be read: " + std::string(line));
            continue;
        }
        table[level.value()] = gems.value();
    }
    return table;
}

}  // namespace ballvornel
