/*
 * Swaps covers for plates on the first frame, according to two stored counts. Both lists are one
 * run of slots, so the entree's begin at the number of main slots. check() fixes the lists'
 * length, and the limits in onFirstFrame() keep uncover() inside it.
 */
#include "stations/plates/LockedPlatesScript.h"

#include "core/SharedPreferences.h"
#include "platform/Log.h"

#include <algorithm>

namespace skillet {

void LockedPlatesScript::describe(Fields& fields) {
    REQUIRED(LockedP);
    REQUIRED(readyP);
}

void LockedPlatesScript::check() const {
    const int slots = rules_.slots.main + rules_.slots.entree;
    if (std::ssize(LockedP) != slots || std::ssize(readyP) != slots)
        throw ValueError("needs " + std::to_string(slots) + " covers and as many plates");
}

void LockedPlatesScript::onFirstFrame() {
    const auto& keys = SharedPreferences::mainIngredientsMaxCounts;
    const int mains = prefs().getInt(keys.at(rules_.restaurant, 1), 1);
    const int entrees = prefs().getInt(keys.at(rules_.restaurant, 2), 1);
    if (rules_.logsCounts) {
        Log::error("mainDishServing count error is {}", mains);
        Log::error("entreeDishServing count error is {}", entrees);
    }
    // A count outside the range uncovers no main plate at all, while the extra plates are merely
    // cut off at the last slot.
    if (mains >= 1 && mains <= rules_.highestMainCount)
        uncover(0, std::min(mains + rules_.extraMainPlates, rules_.slots.main));
    // A count of 0 or less passes this test but leaves the loop without a turn.
    if (entrees <= rules_.slots.entree) uncover(rules_.slots.main, entrees);
}

void LockedPlatesScript::uncover(int firstSlot, int count) const {
    for (int slot = firstSlot; slot < firstSlot + count; ++slot) {
        LockedP[slot]->setActive(false);
        readyP[slot]->setActive(true);
    }
}

} // namespace skillet
