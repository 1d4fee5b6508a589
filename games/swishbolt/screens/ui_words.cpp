/*
 * Finds the words for a fixed text key by an exact, case-sensitive scan of a small table.
 * CHALLENGE_TITLE_NUMBER gives "CHALLENGE {X}" with the {X} still in it, for the caller to fill.
 */
#include "games/swishbolt/screens/ui_words.h"

#include <array>
#include <utility>

namespace swishbolt {

std::string Words(std::string_view key) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kTable{{
        {"GAME TIME OUT", "TIME OUT"},
        {"GAME_SCORE", "SCORE"},
        {"CHALLENGES TITLE", "CHALLENGES"},
        {"GAME PERFECT", "PERFECT"},
        {"BEST SCORE", "BEST"},
        {"CHALLENGE_TITLE_NUMBER", "CHALLENGE {X}"},
    }};
    for (const auto& [k, words] : kTable)
        if (k == key) return std::string(words);
    return std::string(key);
}

}  // namespace swishbolt
