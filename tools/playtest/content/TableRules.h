/// The rules of docs/balance.md that can be checked by reading a restaurant's tables.
#pragma once

#include <string>
#include <vector>

namespace skillet {

struct Restaurant;

/// A line for each broken rule. A game must be running.
std::vector<std::string> findTableProblems(const Restaurant& menu);

} // namespace skillet
