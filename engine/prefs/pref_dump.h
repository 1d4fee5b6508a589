#pragma once
// A text listing of stored preferences, for the command line and for tests.

#include <string>

#include "engine/prefs/pref_value.h"

namespace engine {

// One line per key in key order: "key<TAB>int|float|string<TAB>value". Floats use the shortest text
// that reads back to the same value. Backslash, tab, newline and carriage return in keys and strings
// are written as \\, \t, \n and \r so that every entry stays on one line.
std::string DumpPrefs(const PrefMap& values);

}  // namespace engine
