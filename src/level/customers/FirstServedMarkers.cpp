/*
 * Records the first serving of newly unlocked items as flags in the preferences. For each call,
 * markersOf builds the list of unlock levels and flags that apply to the restaurant, and
 * markFirstServedItem sets the first unset one whose level matches. The order of the list
 * therefore decides which item is marked first.
 */
#include "level/customers/FirstServedMarkers.h"

#include "core/GameData.h"
#include "core/SharedPreferences.h"

namespace skillet {
namespace {

using Keys = SharedPreferences;

/// The only restaurant that marks a second entree dressing, and goes on marking after its side.
constexpr int sundaeShop = 7;

struct Marker {
    int unlockLevel;
    Keys::Key key;
};

// The first restaurant has flags of its own and returns early. The others share one set of item
// flags, while isStopedForRes is kept for each restaurant.
std::vector<Marker> markersOf(int restaurant) {
    if (restaurant == GameData::FirstRestaurantIndex) {
        return {{GameData::res6D2UnlockLvl, Keys::isFirstRes5D2TopingServed},
                {GameData::res6D3UnlockLvl, Keys::isFirstRes5D3TopingServed},
                {GameData::res6D4UnlockLvl, Keys::isFirstRes5D4TopingServed},
                {GameData::res6SideOrderUnlockLevel, Keys::isFirstRes5SideOrderServed}};
    }
    std::vector<Marker> markers{
        {GameData::AunlockLevel.at(restaurant), Keys::isFirstAppatizerServed},
        {GameData::MD1unlockLevel.at(restaurant), Keys::isFirstMD1TopingServed},
        {GameData::AD1unlockLevel.at(restaurant), Keys::isFirstAD1TopingServed},
        {GameData::MD2unlockLevel.at(restaurant), Keys::isFirstMD2TopingServed}};
    if (restaurant == sundaeShop)
        markers.push_back({GameData::AD2unlockLevel.at(restaurant), Keys::isFirstAD2TopingServed});
    else if (prefs().isSet(Keys::isStopedForRes.at(restaurant)))
        return {};
    // The side order comes last, so at a level that unlocks it with another item, the other is
    // marked first.
    markers.push_back(
        {GameData::SideOrderUnlockLevel.at(restaurant), Keys::isFirstSideOrderServed});
    return markers;
}

} // namespace

// If a level unlocks two items, the first call marks one and the next call the other. Further
// calls at that level change nothing.
void markFirstServedItem(int restaurant, int level) {
    for (const auto& [unlockLevel, key] : markersOf(restaurant)) {
        if (level != unlockLevel || prefs().isSet(key)) continue;
        prefs().setFlag(key);
        // Once this is set, markersOf returns an empty list for the restaurant, unless it is the
        // sundae shop.
        if (key == Keys::isFirstSideOrderServed)
            prefs().setFlag(Keys::isStopedForRes.at(restaurant));
        return;
    }
}

} // namespace skillet
