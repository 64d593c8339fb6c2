/// What a plated dish earns: the sum of its ingredients' prices, as the kitchen's upgrades set
/// them.
#pragma once

#include "core/GameData.h"

namespace skillet {

/// Each restaurant numbers its ingredients in its own way; `position` is its place in the unlock
/// order. An id that it does not price earns nothing.
int CalculatePriceIndex(const std::vector<int>& ids, int position);

} // namespace skillet
