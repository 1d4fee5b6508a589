#pragma once
// Where the arcade keeps its files when the command line names no directory.

#include <filesystem>

namespace engine {

// $XDG_DATA_HOME/arcade when that variable holds an absolute path, else ~/.local/share/arcade.
// Empty when no home directory can be found.
std::filesystem::path DefaultDataDirectory();

}  // namespace engine
