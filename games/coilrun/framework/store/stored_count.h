#pragma once
// Counts the framework keeps in the preference store (best score, money, opportunities, games
// played). A stored value below zero, which no play can write, reads as 0 with a warning; a value of
// another type reads as missing. Increments stop at the int limit instead of wrapping.

#include <string_view>

namespace coilrun::GameFramework {

int ReadStoredCount(std::string_view key);
// Stores the count plus `by`, saturating, and returns what was stored.
int AddToStoredCount(std::string_view key, int by);

}  // namespace coilrun::GameFramework
