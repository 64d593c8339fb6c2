/// Loads all content through the game's own loader and checks what the code expects of it.
#pragma once

#include <string>
#include <vector>

namespace skillet {

/// One line for each problem.
std::vector<std::string> findContentProblems(const std::string& folder);

/// Prints the report; true when there is no problem.
bool checkContent(const std::string& folder);

} // namespace skillet
