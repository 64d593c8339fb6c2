#include "services/challenges/ChallengeKinds.h"

#include "core/GameData.h"
#include "core/SharedPreferences.h"
#include "services/achievements/Achievements.h"

#include <algorithm>

namespace skillet {
namespace {

using Keys = SharedPreferences;
using enum ChallengeKind::Id;

// clang-format off
constexpr ChallengeKind kinds[] = {
    {WinLevels,           Keys::C_LevelWinCount,   Keys::CAN_Levels},
    {CollectKeys,         Keys::C_CollecKeysCount, Keys::CAN_Keys,            10,  11},
    {ServeCustomers,      Keys::C_CustomerServed,  Keys::CAN_Customers,       40,  54},
    {ServeDishes,         Keys::C_DishesServed,    Keys::CAN_Dishes,         100, 129},
    {ServeToppings,       Keys::C_ToppingsServed,  Keys::CAN_Topping,         50,  69},
    {UpgradeKitchen,      Keys::C_KFullyUpgrade,   Keys::CAN_Kitchen},
    {GetLikes,            Keys::C_Likes,           Keys::CAN_Likes,           25,  34},
    {BurnDishes,          Keys::C_BurnDishes,      Keys::CAN_Burn,            12,  14},
    {LoseCustomers,       Keys::C_LossCustomer,    Keys::CAN_LossCustomers,   15,  19},
    {UseBoosters,         Keys::C_UseBooster,      Keys::CAN_Boosters,         5,   9},
    {WatchVideos,         Keys::C_WatchAd,         Keys::CAN_WatchAds,         5,   7},
    {ServeDrinks,         Keys::C_DrinksServed,    Keys::CAN_Drinks,          80,  99},
    {CollectAchievements, Keys::C_CollectAchiev,   Keys::CAN_ColllectAchiev,   2,   2},
    {Pause,               Keys::C_PauseCount,      Keys::CAN_Pause,            5,   9},
    {ReplayLevel,         Keys::C_LevelPlayCount,  Keys::CAN_LevelPlay,        3,   4},
};

struct LevelGoal {
    int day;
    int fewestLevelsLeft;
    int least;
    int most;
};
constexpr int winsInARowDay = 8;
constexpr LevelGoal levelGoals[] = {
    {1,             8, 12, 15},
    {winsInARowDay, 4,  4,  7},
    {11,            8,  8, 11},
};
// clang-format on

constexpr int fewestKeysLeft = 5;

/// Never more than is left to be had.
int drawOutOf(int left, int fewestLeft, int least, int most) {
    return left < fewestLeft ? ChallengeKind::notOffered
                             : std::min(left, Random::range(least, most + 1));
}

int drawLevels(int day) {
    const int left = GameData::totalLevels - prefs().getInt(Keys::HighestLevelUnlocked);
    for (const LevelGoal& goal : levelGoals) {
        if (goal.day == day) return drawOutOf(left, goal.fewestLevelsLeft, goal.least, goal.most);
    }
    return ChallengeKind::notOffered;
}

bool isKitchenComplete(int position) {
    if (position < 0 || position >= GameData::restaurantPositions) return false;
    return prefs().getInt(Keys::indexed(Keys::C_KFullyUpgrade,
                                        GameData::restaurantUnlockOrder.at(position))) == 1;
}

/// The "amount" is the latest restaurant, counted from 1.
int drawKitchen() {
    const int position = GameData::positionOf(
        prefs().getInt(Keys::latestUnlockedRestaurant, GameData::FirstRestaurantIndex));
    return isKitchenComplete(position) ? ChallengeKind::notOffered : position + 1;
}

int draw(const ChallengeKind& kind, int day) {
    switch (kind.id) {
    case WinLevels: return drawLevels(day);
    case UpgradeKitchen: return drawKitchen();
    case CollectKeys:
        return drawOutOf(GameData::totalLevels - prefs().getInt(Keys::Keys), fewestKeysLeft,
                         kind.least, kind.most);
    case CollectAchievements:
        return drawOutOf(Achievement::tiersLeft(), kind.least, kind.least, kind.most);
    default: return Random::range(kind.least, kind.most + 1);
    }
}

} // namespace

const ChallengeKind& ChallengeKind::withId(int id) {
    if (id < 1 || id > std::ssize(kinds)) throw std::out_of_range("no such kind of challenge");
    return kinds[id - 1];
}

bool ChallengeKind::isAccepted() const {
    return prefs().isSet(Keys::indexed(Keys::ACAccepted, id));
}

void ChallengeKind::setAccepted(bool accepted) const {
    prefs().setFlag(Keys::indexed(Keys::ACAccepted, id), accepted);
}

int ChallengeKind::progress() const {
    if (!isAccepted()) return 0;
    if (id == UpgradeKitchen) return isKitchenComplete(needed() - 1) ? needed() : 0;
    return prefs().getInt(counterKey);
}

void ChallengeKind::resetProgress() const {
    if (id != UpgradeKitchen) prefs().setInt(counterKey, 0);
}

int ChallengeKind::needed() const {
    return prefs().getInt(neededKey);
}

void ChallengeKind::drawNeeded(int day) const {
    prefs().setFlag(Keys::C_IsStackWins, id == WinLevels && day == winsInARowDay);
    prefs().setInt(neededKey, draw(*this, day));
}

} // namespace skillet
