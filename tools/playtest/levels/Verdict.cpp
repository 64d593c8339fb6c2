/*
 * Every run is first checked for problems, for being stuck and for a win that should be
 * impossible. Then the skill of the first run picks the promises that the whole list is held to,
 * which is why a list must not mix players or options. Slow players are judged by single runs and
 * by seed, steady ones by tier and by the coins they bring home. All checks append lines to one
 * list, and an empty list means success.
 */
#include "playtest/levels/Verdict.h"

#include "core/GameData.h"
#include "harness/PurchasePlan.h"

#include <algorithm>
#include <map>

namespace skillet {
namespace {

using Failures = std::vector<std::string>;
using Result = LevelReport::Result;

constexpr int lastTier = Levels::tiers - 1;
// Clean wins that a tier needs, in tenths of its plays.
constexpr int steadyWinsOfTen = 9;
/// Of the game, whose first tier even a slow player wins.
constexpr int gentleLevels = 10;
/// At the end of each restaurant, whose last tier mostly beats a slow player.
constexpr int demandingLevels = 10;

// Counts the levels that follow in the same restaurant: in one of 40 levels, level 39 gives 0 and
// level 30 gives 9.
int levelsAfter(const LevelChoice& choice) {
    return GameData::LevelsInRestaurants.at(GameData::positionOf(choice.restaurant)) - 1 -
           choice.level;
}

std::string outcomeOf(const LevelRun& run) {
    return fmt::format("{}: {} with {} of {}{}", run.name(), run.report.resultName(),
                       run.report.reached, run.report.target,
                       run.report.keptCondition ? "" : ", breaking the condition");
}

void judgeSteady(const std::vector<LevelRun>& runs, Failures& failures) {
    for (const std::span<const LevelRun> tier : splitByTier(runs)) {
        // Multiplied out to avoid rounding. Of 10 plays 9 must be clean wins, but of 5 plays all
        // must be, since 40 is less than 45. A single play has to be one too.
        if (10 * std::ranges::count_if(tier, &LevelRun::isCleanWin) >=
            steadyWinsOfTen * std::ssize(tier))
            continue;
        for (const LevelRun& run : tier) {
            if (!run.isCleanWin()) failures.push_back(outcomeOf(run));
        }
    }
}

/// Judges only restaurants of which every tier was played.
void judgeWinnings(const std::vector<LevelRun>& runs, Failures& failures) {
    std::map<int, std::vector<int>> winnings;
    std::map<int, std::size_t> tiersPlayed;
    for (const std::span<const LevelRun> tier : splitByTier(runs)) {
        const LevelChoice& choice = tier.front().choice;
        const std::vector<Levels>& levels = GameData::restaurant(choice.restaurant).levels;
        ++tiersPlayed[choice.restaurant];
        // Sizes the list at the restaurant's first tier. Later calls ask for the same size and
        // keep the sums.
        winnings[choice.restaurant].resize(levels.size());
        // Coins count up to the tier that gives the key. With KeyAtStar at 2, tiers 0 and 1 count
        // and tier 2 does not.
        if (choice.tier >= levels.at(choice.level).KeyAtStar) continue;
        const auto coinsOf = [](const LevelRun& run) { return run.report.coins; };
        // The poorest play of the tier counts, so the purchases must be affordable even with the
        // worst seed.
        winnings[choice.restaurant].at(choice.level) +=
            coinsOf(std::ranges::min(tier, {}, coinsOf));
    }
    for (const auto& [restaurant, byLevel] : winnings) {
        // With levels or tiers left out by the options, the missing coins would look like a
        // shortage.
        if (tiersPlayed[restaurant] < byLevel.size() * Levels::tiers) continue;
        const std::vector<Purchase> plan = purchasePlan(restaurant);
        if (const Purchase* dear = firstUnaffordable(plan, byLevel)) {
            failures.push_back(
                fmt::format("restaurant {}: the coins won do not pay for {} before level {}",
                            restaurant, nameOf(dear->item), dear->beforeLevel));
        }
    }
}

void judgeSlow(const std::vector<LevelRun>& runs, Failures& failures) {
    struct Tally {
        int played = 0;
        int won = 0;
    };
    std::map<std::pair<int, int>, Tally> byRestaurantAndSeed;
    for (const LevelRun& run : runs) {
        const auto& [restaurant, level, tier] = run.choice;
        // The global number runs on through the restaurants, so these are the first ten levels of
        // the game and not of each restaurant.
        const bool isGentle = tier == 0 && GameData::globalLevel(GameData::positionOf(restaurant),
                                                                 level) < gentleLevels;
        if (isGentle && !run.isCleanWin()) failures.push_back(outcomeOf(run));
        if (tier != lastTier || levelsAfter(run.choice) >= demandingLevels) continue;
        Tally& tally = byRestaurantAndSeed[{restaurant, run.seed}];
        ++tally.played;
        // A win counts here even if it broke the condition, unlike a clean win above.
        tally.won += run.report.result == Result::Win ? 1 : 0;
    }
    for (const auto& [where, tally] : byRestaurantAndSeed) {
        // Five wins pass and six fail. The limit is half of demandingLevels, not of the plays, so
        // a run of one chosen level cannot fail here.
        if (2 * tally.won <= demandingLevels) continue;
        failures.push_back(
            fmt::format("slow, seed {}, restaurant {}: wins {} of the last {} third tiers",
                        where.second, where.first, tally.won, tally.played));
    }
}

bool mustBeLost(const LevelRun& run) {
    if (run.skill.name == "idle") return true;
    // The last tier of a restaurant's last level must be out of reach without upgrades.
    return run.withoutUpgrades && run.choice.tier == lastTier && levelsAfter(run.choice) == 0;
}

} // namespace

Failures findFailures(const std::vector<LevelRun>& runs) {
    Failures failures;
    for (const LevelRun& run : runs) {
        // A run can add several lines: one for each problem, and its outcome below.
        for (const std::string& problem : run.report.problems)
            failures.push_back(run.name() + ": " + problem);
        const Result result = run.report.result;
        if (result == Result::Stuck || (result == Result::Win && mustBeLost(run)))
            failures.push_back(outcomeOf(run));
    }
    // Needs at least one run.
    const LevelRun& any = runs.front();
    // The promises below are for a player with the usual upgrades, so these runs get the general
    // checks alone.
    if (any.withoutUpgrades || any.asReplay) return failures;
    if (any.skill.name == "slow") judgeSlow(runs, failures);
    if (any.skill.name == "steady") {
        judgeSteady(runs, failures);
        judgeWinnings(runs, failures);
    }
    return failures;
}

} // namespace skillet
