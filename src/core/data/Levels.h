/// A level as it is authored in a restaurant's levels.txt: one record for each of its three tiers.
/// The level generator turns a tier into the orders and targets of one play.
#pragma once

#include "core/ItemCode.h"

#include <array>
#include <string>
#include <vector>

namespace skillet {

// `nameOf` gives the codes that `GameData` holds for the level being played.
enum class ObjectiveType { coins, likes, dishes };
enum class LimitType { time, customers };
/// What must not happen: a burned dish, a trashed dish, or a lost customer.
enum class ConditionType { none, burn, trash, nlc };

std::span<const std::string_view> enumNames(ObjectiveType);
std::span<const std::string_view> enumNames(LimitType);
std::span<const std::string_view> enumNames(ConditionType);

/// An ordered item has one to four parts: "M" has one and "MD1D2" three.
constexpr int sizeClasses = 4;

/// What one customer asks for.
struct CustomersOrder {
    /// The size class, 1 to 4, of each item, in the order shown.
    std::vector<int> CustomerOrder;
};

/// A food that takes a fixed share of the items of some size classes.
struct SpawnPercent {
    bool oneOrder = false;
    bool twoOrder = false;
    bool threeOrder = false;
    bool fourOrder = false;
    itemNameInCode FoodName = itemNameInCode::M;
    int percent = 0;

    /// `size` is 1 to 4.
    bool appliesTo(int size) const {
        return std::array{oneOrder, twoOrder, threeOrder, fourOrder}.at(size - 1);
    }
};

/// One tier of a level.
struct StarData {
    ObjectiveType objectiveType = ObjectiveType::coins;
    int objective = 0;
    LimitType limitType = LimitType::customers;
    int limit = 0; ///< seconds or customers
    ConditionType conditionType = ConditionType::none;
    std::vector<CustomersOrder> CustomerOrder; ///< in order of arrival; at least three
    int customerIntervals = 0;                 ///< seconds between arrivals
    int customerWaitTime = 0;                  ///< the patience that customers start with
    SpawnPercent FoodSpawn;
};

struct Levels {
    static constexpr int tiers = 3;

    /// By the number of wins so far.
    std::array<StarData, tiers> StarsData;
    /// The stars that earn the level's key.
    int KeyAtStar = 1;
};

/// Reads a table of levels. Throws `ContentError` for a line that cannot be played.
std::vector<Levels> parseLevels(std::string_view table, const std::string& fileName);

} // namespace skillet
