#pragma once

namespace app {

// Parses the command line, builds the scene list and runs frames; returns the exit code.
int Run(int argc, char** argv);

}  // namespace app
