/// What the level tables promise each kind of player, held against the runs that were played.
#pragma once

#include "playtest/levels/LevelRuns.h"

namespace skillet {

/// A line for each problem and each broken promise. The runs are of one player, in the order of
/// the game, and those of one tier stand together.
std::vector<std::string> findFailures(const std::vector<LevelRun>& runs);

} // namespace skillet
