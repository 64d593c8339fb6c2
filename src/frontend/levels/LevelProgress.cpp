/*
 * Reads and writes level states, keys and the latest restaurant straight from the saved
 * preferences and keeps no copy, so a change shows at the next call.
 */
#include "frontend/levels/LevelProgress.h"

#include "core/GameData.h"
#include "core/SharedPreferences.h"

namespace skillet::LevelProgress {

int state(int restaurant, int level, int missing) {
    return prefs().getInt(SharedPreferences::levelState(restaurant, level), missing);
}

void setState(int restaurant, int level, int state) {
    prefs().setInt(SharedPreferences::levelState(restaurant, level), state);
}

bool hasKey(int globalLevel) {
    return prefs().isSet(SharedPreferences::keyCollected(globalLevel));
}

int latestRestaurant() {
    const int number =
        prefs().getInt(SharedPreferences::latestUnlockedRestaurant, GameData::FirstRestaurantIndex);
    // A saved number that has no position falls back to the first restaurant.
    return GameData::positionOf(number) < 0 ? GameData::FirstRestaurantIndex : number;
}

void lockAllLevels() {
    prefs().setInt(SharedPreferences::RestLevelsInitiallyLocked, 1);
    // Starts at 1 to leave global level 0 as it is; the others are overwritten, wins included.
    for (int global = 1; global < GameData::totalLevels; ++global) {
        const int restaurant =
            GameData::restaurantUnlockOrder.at(GameData::positionOfGlobalLevel(global));
        setState(restaurant, GameData::levelInRestaurant(global), locked);
    }
}

} // namespace skillet::LevelProgress
