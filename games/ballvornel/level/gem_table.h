#pragma once
// The gem table "Level3/crystal": "<level> <gems placed>" per line. Empty lines are skipped, fields after
// the second are ignored, a later line for a level replaces an earlier one, and a line that is not two
// integers is logged and skipped.

#include <map>
#include <string_view>

namespace ballvornel {

inline constexpr const char* kGemTablePath = "ballvornel/Level3/crystal";

std::map<int, int> ParseGemTable(std::string_view text);

}  // namespace ballvornel
