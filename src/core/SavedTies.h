/// What entries of the save must say of each other. Each may lie within its own bounds and still be
/// false beside the others: a key count that is not the keys collected locks the next restaurant
/// for good, since it opens only when the count reaches its total. So at each launch, once every
/// entry is within its bounds, the entries that follow from others are brought to what play could
/// have left, with a line in the log for each.
///
/// What can be worked out from other entries is worked out, not trusted, up or down: the key count
/// from the keys collected, the latest restaurant from the key count, the highest level from the
/// levels won. What a win opens is opened, and what the first launch and the first level do once
/// is marked as done. Counters of achievements that claim more than the levels show are lowered.
/// No level's wins and no key is ever taken away.
#pragma once

#include "platform/Preferences.h"

namespace skillet {

struct SavedTies {
    static void apply(Preferences& save);
};

} // namespace skillet
