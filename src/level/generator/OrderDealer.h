/// Fills a tier's list of item sizes with codes. Each size is dealt like a deck of cards: the
/// forced food takes its share, the rest is spread evenly over the pool, and the deck is shuffled.
#pragma once

#include "core/data/Levels.h"

namespace skillet {

/// The codes that may be ordered, by their number of parts less one.
using OrderPools = std::array<std::vector<std::string>, sizeClasses>;

/// For each customer, the codes of the items joined by commas. Throws `ValueError` when a size that
/// the tier uses has no code to deal.
std::vector<std::string> dealOrders(const StarData& tier, const OrderPools& pools);

} // namespace skillet
