#pragma once

#include <string>
#include <vector>

namespace tw {

// The whole program: reads the command line and the configuration, builds the scene and
// runs it in the window or headless. Returns the exit code (2 for a bad command line).
int RunProgram(const std::vector<std::string>& args);

}  // namespace tw
