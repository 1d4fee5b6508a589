/*
 * Maps a difficulty to its text colour and parses one from authored text, where names and digits
 * are both accepted. The digits match the enum's values.
 */
#include "games/swishbolt/challenges/difficulty.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace swishbolt {

std::string_view DifficultyColorHex(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy:
            return "2AFFFFFF";
        case Difficulty::Medium:
            return "FFB402FF";
        case Difficulty::Hard:
            return "FF292BFF";
    }
    return "FFFFFFFF";
}

std::optional<Difficulty> ParseDifficulty(std::string_view text) {
    std::string lower(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "easy" || lower == "0") return Difficulty::Easy;
    if (lower == "medium" || lower == "1") return Difficulty::Medium;
    if (lower == "hard" || lower == "2") return Difficulty::Hard;
    return std::nullopt;
}

}  // namespace swishbolt
