/// Starts another program and leaves it to itself. No shell ever sees the arguments.
#pragma once

#include <string>
#include <vector>

namespace skillet {

/// The first word names the program. False, after logging why, when it could not be started.
bool startProgram(std::vector<std::string> command);

} // namespace skillet
