/// A picture of how far the autoplayer passed each target: a panel for each restaurant, with the
/// levels from left to right and a line for each tier.
#pragma once

#include "playtest/levels/LevelRuns.h"

namespace skillet {

/// As SVG. The runs of one tier stand together, and their mean is drawn.
std::string drawMarginChart(const std::vector<LevelRun>& runs);

} // namespace skillet
