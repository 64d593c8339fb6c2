/*
 * Links each kind of challenge to its saved counter and needed amount, and draws that amount for a
 * given day. The table is constant and all changing state lies in the preferences. The drawNeeded
 * method saves the amount that needed and progress read back, so it has to run first; the counters
 * are raised elsewhere, as AdsHandler does for watched videos. The kitchen kind has no counter and
 * is judged by the restaurant's upgrade flag.
 */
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
    {WinLevels,           &Keys::C_LevelWinCount,   Keys::CAN_Levels},
    {CollectKeys,         &Keys::C_CollecKeysCount, Keys::CAN_Keys},
    {ServeCustomers,      &Keys::C_CustomerServed,  Keys::CAN_Customers},
    {ServeDishes,         &Keys::C_DishesServed,    Keys::CAN_Dishes},
    {ServeToppings,       &Keys::C_ToppingsServed,  Keys::CAN_Topping},
    {UpgradeKitchen,      nullptr,                  Keys::CAN_Kitchen},
    {GetLikes,            &Keys::C_Likes,           Keys::CAN_Likes},
    {BurnDishes,          &Keys::C_BurnDishes,      Keys::CAN_Burn},
    {LoseCustomers,       &Keys::C_LossCustomer,    Keys::CAN_LossCustomers},
    {UseBoosters,         &Keys::C_UseBooster,      Keys::CAN_Boosters},
    {WatchVideos,         &Keys::C_WatchAd,         Keys::CAN_WatchAds},
    {ServeDrinks,         &Keys::C_DrinksServed,    Keys::CAN_Drinks},
    {CollectAchievements, &Keys::C_CollectAchiev,   Keys::CAN_ColllectAchiev},
    {Pause,               &Keys::C_PauseCount,      Keys::CAN_Pause},
    {ReplayLevel,         &Keys::C_LevelPlayCount,  Keys::CAN_LevelPlay},
};
// clang-format on
static_assert(std::size(kinds) == ChallengeFigures::kinds);

/// Never more than is left to be had.
int drawOutOf(int left, int fewestLeft, int least, int most) {
    // With 7 left, at least 3 required and a range of 5 to 10, a draw of 9 is cut to 7; with 2
    // left the kind is not offered. The added 1 lets the highest amount be drawn too.
    return left < fewestLeft ? ChallengeKind::notOffered
                             : std::min(left, Random::range(least, most + 1));
}

int drawLevels(int day) {
    const int left = GameData::totalLevels - prefs().getInt(Keys::HighestLevelUnlocked);
    for (const ChallengeLevelGoal& goal : ChallengeFigures::levelGoals) {
        if (goal.day == day) return drawOutOf(left, goal.fewestLevelsLeft, goal.least, goal.most);
    }
    // A day without a level goal of its own does not offer this kind.
    return ChallengeKind::notOffered;
}

bool isKitchenComplete(int position) {
    // A position outside the unlock order counts as not complete, where the lookup below would
    // throw.
    if (position < 0 || position >= GameData::restaurantPositions) return false;
    return prefs().getInt(Keys::C_KFullyUpgrade.at(GameData::restaurantUnlockOrder.at(position))) ==
           1;
}

/// The "amount" is the latest restaurant, counted from 1.
int drawKitchen() {
    // The saved value is a restaurant's index, not its place in the unlock order, so it is
    // converted first. Position 2 is returned as 3, and progress takes the 1 off again.
    const int position = GameData::positionOf(
        prefs().getInt(Keys::latestUnlockedRestaurant, GameData::FirstRestaurantIndex));
    return isKitchenComplete(position) ? ChallengeKind::notOffered : position + 1;
}

int drawFor(const ChallengeKind& kind, int day) {
    const ChallengeDraw& draw = kind.draw();
    // Levels, keys and achievements can run out, so their draws are capped by what remains. The
    // kinds under default can be repeated without end and need no cap.
    switch (kind.id) {
    case WinLevels: return drawLevels(day);
    case UpgradeKitchen: return drawKitchen();
    case CollectKeys:
        return drawOutOf(GameData::totalLevels - prefs().getInt(Keys::Keys), draw.fewestLeft,
                         draw.least, draw.most);
    case CollectAchievements:
        return drawOutOf(Achievement::tiersLeft(), draw.fewestLeft, draw.least, draw.most);
    default: return Random::range(draw.least, draw.most + 1);
    }
}

} // namespace

const ChallengeKind& ChallengeKind::withId(int id) {
    if (id < 1 || id > std::ssize(kinds)) throw std::out_of_range("no such kind of challenge");
    // Rows are found by place, so they have to stand in the order of their ids; the static_assert
    // checks only how many there are.
    return kinds[id - 1];
}

bool ChallengeKind::isAccepted() const {
    return prefs().isSet(Keys::ACAccepted.at(id));
}

void ChallengeKind::setAccepted(bool accepted) const {
    prefs().setFlag(Keys::ACAccepted.at(id), accepted);
}

int ChallengeKind::progress() const {
    // Whatever the counter holds, a challenge that has not been accepted shows no progress.
    if (!isAccepted()) return 0;
    // The needed amount names a restaurant here, so progress is all or nothing: for restaurant 3
    // it goes from 0 to 3 once position 2 is fully upgraded.
    if (id == UpgradeKitchen) return isKitchenComplete(needed() - 1) ? needed() : 0;
    return prefs().getInt(*counterKey);
}

void ChallengeKind::resetProgress() const {
    // The kitchen kind has no counter to clear, and its upgrade flag stays untouched.
    if (counterKey) prefs().setInt(*counterKey, 0);
}

int ChallengeKind::needed() const {
    return prefs().getInt(neededKey);
}

void ChallengeKind::drawNeeded(int day) const {
    // Every draw rewrites this flag, whatever its kind, so the last draw decides it.
    prefs().setFlag(Keys::C_IsStackWins, id == WinLevels && day == ChallengeFigures::winsInARowDay);
    // The result may be notOffered, which is saved like an amount.
    prefs().setInt(neededKey, drawFor(*this, day));
}

} // namespace skillet
