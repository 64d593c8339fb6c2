/// Notes in the save which newly unlocked items the player has come to serve.
#pragma once

namespace skillet {

/// Sets at most one marker: the first that is not set yet among the items that this level unlocks.
void markFirstServedItem(int restaurant, int level);

} // namespace skillet
