#pragma once
// How hard a challenge is; it picks the colour of the challenge's numbers and of its slot.

#include <optional>
#include <string_view>

namespace swishbolt {

enum class Difficulty { Easy = 0, Medium = 1, Hard = 2 };

// The colour, as "RRGGBBAA", that a description paints the objective in; white for a value that is
// none of the three.
std::string_view DifficultyColorHex(Difficulty difficulty);
// "Easy", "Medium", "Hard" (any case) or "0".."2"; none for anything else.
std::optional<Difficulty> ParseDifficulty(std::string_view text);

}  // namespace swishbolt
