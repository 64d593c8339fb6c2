/*
 * Builds the next level from its authored record and writes the result into GameData.
 * GetDataBtnPressed fixes the level number, ResetValues clears the scores and notes how far the
 * player has come, and GiveMeMyTarget picks the tier, deals the orders and announces the targets.
 * That order matters, because the item pools are drawn from what ResetValues stored in reached.
 * Restaurants are passed by number, and positionOf turns this into the position that some tables
 * use.
 */
#include "level/generator/DataAutoGeneration.h"

#include "core/GameData.h"
#include "core/SharedPreferences.h"
#include "frontend/levels/NewLevelPopup.h"
#include "frontend/levels/SelectLevelPopup.h"
#include "level/TargetHandler.h"
#include "level/generator/OrderDealer.h"

#include <algorithm>

namespace skillet {
namespace {

constexpr int roundsOfTimeLevel = 3;
constexpr int extraCustomers = 3;

// Gives the counter that holds the target's amount; what is neither coins nor likes counts as
// dishes.
int& amountOf(ObjectiveType target) {
    if (target == ObjectiveType::coins) return GameData::coins;
    return target == ObjectiveType::likes ? GameData::likes : GameData::dishes;
}

void setTargets(const StarData& tier) {
    GameData::MainTarget = nameOf(tier.objectiveType);
    GameData::TargetType = {GameData::MainTarget};
    GameData::StarsScore.front() = tier.objective;
    amountOf(tier.objectiveType) = tier.objective;
    // TargetType gets a second name just when the tier sets a condition.
    if (tier.conditionType != ConditionType::none) {
        GameData::SecondaryTarget = nameOf(tier.conditionType);
        GameData::TargetType.push_back(GameData::SecondaryTarget);
    }
    GameData::limitType = nameOf(tier.limitType);
    GameData::limit = tier.limit;
}

void setCustomers(const StarData& tier, const GameData::Texts& orders) {
    for (const std::string& order : orders) Log::error("{}", order);
    // A time level repeats the list: 8 orders become 24, the same sequence three times over.
    const int rounds = tier.limitType == LimitType::time ? roundsOfTimeLevel : 1;
    GameData::customersOrder.clear();
    for (int round = 0; round < rounds; ++round)
        std::ranges::copy(orders, std::back_inserter(GameData::customersOrder));

    GameData::outOfCustomersOrder.clear();
    for (int extra = 0; extra < extraCustomers; ++extra) {
        const int drawn = Random::range(extra, static_cast<int>(orders.size()));
        GameData::outOfCustomersOrder.push_back(orders.at(drawn));
    }
    DataAutoGeneration::customerDelay = static_cast<float>(tier.customerIntervals);
    GameData::customerPatience = tier.customerWaitTime;
}

} // namespace

int DataAutoGeneration::reachedLevel(int restaurant) {
    const int levels = GameData::LevelsInRestaurants.at(GameData::positionOf(restaurant));
    const int open = GameData::countOpenLevels(restaurant, levels);
    // Levels count from 0, so 5 open levels make 4 the highest.
    return open == 1 ? 1 : open - 1;
}

int DataAutoGeneration::stationLevel(int restaurant) {
    // With level 3 played and level 12 reached, this gives 12.
    return std::max(NewLevelPopup::resLevel, reachedLevel(restaurant));
}

void DataAutoGeneration::onCreate() {
    // While one instance is registered, a later one does not replace it.
    if (!instance) instance = this;
}

void DataAutoGeneration::GetDataBtnPressed() {
    selectedLevel = NewLevelPopup::resLevel;
    ResetValues();
    // A ValueError from the steps below does not say which record caused it; the new error adds
    // the restaurant, level and tier.
    try {
        GiveMeMyTarget();
    } catch (const ValueError& error) {
        throw ContentError(fmt::format("{}, level {}, tier {}: {}",
                                       GameData::restaurant(resNumber).restaurantName,
                                       selectedLevel, whichStar, error.what()));
    }
}

void DataAutoGeneration::ResetValues() {
    GameData::StarsScore = {};
    GameData::likes = 0;
    GameData::dishes = 0;
    const int position = GameData::positionOf(resNumber);
    GameData::GetProductPrice(position);
    GameData::GetCookingTime(position);
    reached = {resNumber, reachedLevel(resNumber)};
}

void DataAutoGeneration::GiveMeMyTarget() {
    Log::error("selected level {}", selectedLevel);
    const Restaurant& menu = GameData::restaurant(resNumber);
    if (selectedLevel < 0 || selectedLevel >= std::ssize(menu.levels))
        throw ValueError("there is no such level");
    const int wins = prefs().getInt(SharedPreferences::levelState(resNumber, selectedLevel));
    // The stored count picks the tier: 0 gives tier 0, 1 gives tier 1, and a count that reaches
    // the number of tiers goes back to 0.
    whichStar = wins > 0 && wins < Levels::tiers ? wins : 0;
    const Levels& level = menu.levels[selectedLevel];
    const StarData& tier = level.StarsData.at(whichStar);

    OrderPools pools;
    // Sizes start at 1, the pools at index 0.
    for (int size = 1; size <= sizeClasses; ++size) pools.at(size - 1) = reached.pool(menu, size);

    GameData::RequiredStarsForMedal = level.KeyAtStar;
    setTargets(tier);
    setCustomers(tier, dealOrders(tier, pools));
    // Comes last, when GameData already holds the targets and the orders.
    announce(tier);
}

void DataAutoGeneration::announce(const StarData& tier) {
    // The flag is set once the directed first play, which has no level popup, is over.
    if (!prefs().isSet(SharedPreferences::DirectedGamePlay)) {
        TargetHandler::coins = tier.objective;
        return;
    }
    if (const Ref<TargetHandler> targets = object()->get<TargetHandler>())
        targets->setEnabled(true);
    if (SelectLevelPopup::instance) SelectLevelPopup::instance->SetTarget();
}

} // namespace skillet
