/*
 * Reads one restaurant's tables and writes a line for each balance rule they break.
 * `findTableProblems` runs a `TableRules` object, whose checks all report through `expect` into
 * one list. The tiers and new dishes of every level come first, and the other checks run only if
 * those found nothing, because they work out winnings from tiers that must be possible to deal.
 * Levels are counted from 0, in the messages too.
 */
#include "playtest/content/TableRules.h"

#include "core/GameData.h"
#include "harness/PurchasePlan.h"
#include "level/generator/ReachedItems.h"
#include "playtest/content/ExpectedOrders.h"

#include <algorithm>
#include <set>

namespace skillet {
namespace {

/// Of the items of its first tier, for a dish to count as featured.
constexpr float featuredShare = 0.15f;
constexpr int shortestSeconds = 60;
constexpr int longestSeconds = 180;
/// Their first level is a directed tutorial, which only a customer limit lets end.
constexpr std::array directedRestaurants{6, 1, 8, 0, 5};
/// Their tips wait for a plain main in level 0, and for a plain entree in `plainEntreeLevel`.
constexpr std::array tipRestaurants{2, 4, 7};
constexpr int plainEntreeLevel = 2;

// Keeps a reference to the restaurant, which must outlive the object. Problems pile up over the
// checks, and some checks look at the list to decide whether they may go on.
class TableRules {
public:
    explicit TableRules(const Restaurant& menu)
        : menu_(menu), levels_(static_cast<int>(menu.levels.size())) {}

    std::vector<std::string> problems;

    void checkEverything() {
        for (int level = 0; level < levels_; ++level) {
            checkTiers(level);
            checkNewDishes(level);
        }
        // `checkUpgrades` calls `leastWinnings`, which throws `ValueError` for a tier that cannot
        // be dealt, and nothing there catches it. Stopping here keeps such a tier to the one line
        // from `checkTiers`.
        if (!problems.empty()) return;
        checkVariety();
        checkKeys();
        checkUpgrades();
        checkTutorials();
        if (menu_.restaurantNumber == GameData::FirstRestaurantIndex) checkFirstRestaurant();
    }

private:
    // The text is built by the caller even when the rule holds, so arguments must be valid in both
    // cases.
    void expect(bool holds, std::string_view rule) {
        if (!holds) problems.push_back(fmt::format("{}: {}", menu_.restaurantName, rule));
    }
    void expect(int level, bool holds, std::string_view rule) {
        expect(holds, fmt::format("level {}: {}", level, rule));
    }
    // The rules on variety, tutorials and tips judge a level by this tier alone.
    const StarData& firstTier(int level) const { return menu_.levels.at(level).StarsData.front(); }
    // Returns `levels_`, one past the last index, when no level passes the test. Callers have to
    // allow for that before using the result as an index.
    template <class Test> int firstLevelThat(Test test) const {
        int level = 0;
        while (level < levels_ && !test(level)) ++level;
        return level;
    }

    void checkTiers(int level) {
        for (int tier = 0; tier < Levels::tiers; ++tier) {
            const StarData& table = menu_.levels.at(level).StarsData.at(tier);
            // Both ends are allowed, so 60 and 180 seconds pass. Levels with another kind of limit
            // are exempt.
            expect(level,
                   table.limitType != LimitType::time ||
                       (table.limit >= shortestSeconds && table.limit <= longestSeconds),
                   "a timed level lasts one to three minutes");
            try {
                // The result is dropped: the call is made for the exception, whose text becomes
                // the problem.
                expectedOrders(menu_, level, tier);
            } catch (const ValueError& error) {
                expect(level, false, error.what());
            }
        }
    }

    void checkNewDishes(int level) {
        std::vector<std::string> fresh;
        for (int size = 1; size <= sizeClasses; ++size) {
            const auto before = ReachedItems{menu_.restaurantNumber, level - 1}.pool(menu_, size);
            for (const std::string& code :
                 ReachedItems{menu_.restaurantNumber, level}.pool(menu_, size)) {
                // Level 0 has no level before it, so its whole pool counts as new.
                if (level == 0 || std::ranges::count(before, code) == 0) fresh.push_back(code);
            }
        }
        for (const std::string& code : fresh) {
            for (const itemNameInCode part : partsOf(code)) {
                // The unlock level may be one more than the index: a part with unlock level 4 can
                // be ordered from index 3 on.
                expect(
                    level, menu_.itemUnlocks.unlockLevelOf(part) <= level + 1,
                    fmt::format("{} is ordered before the kitchen shows {}", code, nameOf(part)));
            }
        }
        // The list covers earlier levels as well, so one problem anywhere skips the share below
        // from then on. Without this, `expectedOrders` could throw here with nobody to catch it.
        if (level == 0 || fresh.empty() || !problems.empty()) return;
        float all = 0;
        float featured = 0;
        for (const auto& [code, count] : expectedOrders(menu_, level, 0)) {
            all += count;
            if (std::ranges::count(fresh, code) > 0) featured += count;
        }
        // All new dishes of the level count together. Of 40 expected items, 7 new ones are enough
        // and 5 are not.
        expect(level, featured >= featuredShare * all, fresh.front() + " is new, but not featured");
    }

    void checkVariety() {
        const auto demandOf = [this](int level) {
            const StarData& tier = firstTier(level);
            return std::array{nameOf(tier.objectiveType), nameOf(tier.limitType),
                              nameOf(tier.conditionType)};
        };
        std::set<std::string_view> used;
        for (int level = 0; level < levels_; ++level) {
            for (const std::string_view word : demandOf(level)) used.insert(word);
            // Two levels in a row may ask the same; only a match with both of the previous two is
            // a problem. The test for `level < 2` comes first, which keeps the indices from going
            // below 0.
            expect(level,
                   level < 2 || demandOf(level) != demandOf(level - 1) ||
                       demandOf(level) != demandOf(level - 2),
                   "the third level in a row to ask the same");
        }
        for (const auto names :
             {enumNames(ObjectiveType{}), enumNames(LimitType{}), enumNames(ConditionType{})}) {
            for (const std::string_view word : names)
                expect(used.contains(word), fmt::format("no level asks for {}", word));
        }
    }

    void checkKeys() {
        const auto keysAt = [this](int star) {
            // Counts the levels whose `KeyAtStar` equals the given star.
            return std::ranges::count(menu_.levels, star, &Levels::KeyAtStar);
        };
        // More than half is meant strictly: with 20 levels, 10 keys at the first star fail and 11
        // pass.
        expect(2 * keysAt(1) > levels_ && keysAt(2) > keysAt(3),
               "most keys come with the first star, and fewest with the third");
    }

    void checkUpgrades() {
        for (const KitchenUpgradeInfo* item : menu_.kitchenUpgrades.forSale()) {
            for (int bought = 1; bought <= maxUpgradeLevel; ++bought) {
                const auto changes = [bought](const UpgradeEffectInGame& effect) {
                    return effect.Levels.at(bought) != effect.Levels.at(bought - 1);
                };
                // Each step needs at least one effect that differs from the step before, so an
                // item with no effects fails at every step.
                expect(std::ranges::any_of(item->Effect, changes),
                       item->itemName + " has an upgrade that changes nothing");
            }
            expect(item->unlockAtLevel < levels_,
                   item->itemName + " is not on sale before the last level");
        }
        std::vector<int> winnings(levels_);
        for (int level = 0; level < levels_; ++level) {
            // Adds up the tiers played until the key is won. A key at star 2 counts tiers 0 and 1,
            // and later tiers bring nothing into the sum.
            for (int tier = 0; tier < menu_.levels.at(level).KeyAtStar; ++tier)
                winnings.at(level) += leastWinnings(menu_, level, tier);
        }
        const std::vector<Purchase> plan = purchasePlan(menu_.restaurantNumber);
        // Only the first purchase that the winnings cannot cover is reported, under the level it
        // is planned for.
        if (const Purchase* dear = firstUnaffordable(plan, winnings))
            expect(dear->beforeLevel, false,
                   fmt::format("the winnings so far do not pay for {}", nameOf(dear->item)));
    }

    void checkTutorials() {
        if (std::ranges::count(directedRestaurants, menu_.restaurantNumber) > 0)
            expect(0, firstTier(0).limitType == LimitType::customers,
                   "the tutorial needs a customer limit");
        // The two lists share no restaurant, so each one gets at most one kind of check, and
        // restaurant 3 is in neither.
        if (std::ranges::count(tipRestaurants, menu_.restaurantNumber) == 0) return;
        expectFirstOrder(0, itemNameInCode::M);
        expectFirstOrder(plainEntreeLevel, itemNameInCode::A);
    }

    void expectFirstOrder(int level, itemNameInCode food) {
        const StarData& tier = firstTier(level);
        const SpawnPercent& forced = tier.FoodSpawn;
        // The forced food must take every item it applies to, and the first customer must have an
        // item of size 1 for it to land on.
        expect(level,
               forced.oneOrder && forced.FoodName == food && forced.percent == 100 &&
                   std::ranges::count(tier.CustomerOrder.front().CustomerOrder, 1) > 0,
               fmt::format("the first customer must order a plain {}", nameOf(food)));
    }

    /// Its tips each belong to one level.
    void checkFirstRestaurant() {
        constexpr int customerTipLevel = 7;
        constexpr int secondStarTipLevel = 10;
        constexpr std::array levelsWithOwnTip{customerTipLevel, GameData::CandyBoosterUnlockLevel};
        for (const int level : {0, 1}) {
            expect(level,
                   firstTier(level).objectiveType == ObjectiveType::coins &&
                       firstTier(level).conditionType == ConditionType::none &&
                       menu_.levels.at(level).KeyAtStar == 1,
                   "it must ask for coins alone, and give its key at once");
        }
        expect(customerTipLevel, firstTier(customerTipLevel).limitType == LimitType::customers,
               "its tip needs a customer limit");
        for (const ObjectiveType target : {ObjectiveType::dishes, ObjectiveType::likes}) {
            // If no level has this target, `first` is `levels_` and the rule passes;
            // `checkVariety` reports the missing target.
            const int first =
                firstLevelThat([&](int level) { return firstTier(level).objectiveType == target; });
            expect(first, std::ranges::count(levelsWithOwnTip, first) == 0,
                   "it has a tip already, so cannot introduce a target");
        }
        // Fails both when an earlier level already takes two stars and when level 10 does not.
        expect(secondStarTipLevel, firstLevelThat([this](int level) {
                                       return menu_.levels.at(level).KeyAtStar == 2;
                                   }) == secondStarTipLevel,
               "it must be the first whose key takes two stars");
    }

    const Restaurant& menu_;
    int levels_;
};

} // namespace

std::vector<std::string> findTableProblems(const Restaurant& menu) {
    TableRules rules(menu);
    rules.checkEverything();
    return rules.problems;
}

} // namespace skillet
