#pragma once

#include <ostream>

namespace app {

// First line: the active scene's name; then one line per object: path, active flag,
// component type names, and the text a widget shows.
void DumpScene(std::ostream& out);

}  // namespace app
