/*
 * Turns rewards to and from text, splits them for display and pays them into the saved counters.
 * `parse` reads one reward out of a list, while `toSaved` and `fromSaved` form a pair for the one
 * waiting in the save and must agree on the order of the words. Unreadable numbers count as 0 in
 * both readers. `pay` keeps no record, so the caller makes sure that it runs once.
 */
#include "services/rewards/Reward.h"

#include "core/SharedPreferences.h"
#include "core/data/RewardFigures.h"
#include "engine/content/Parse.h"
#include "services/challenges/DailyChallengeSystem.h"
#include "services/remote/RemoteText.h"

#include <fmt/core.h>

#include <algorithm>

namespace skillet {
namespace {

template <class Number> Number numberOrZero(std::string_view text) {
    return decimalIn<Number>(text).value_or(0);
}

} // namespace

// With "50_gems+1_life|3_booster", position 0 gives 50 gems and 1 hour, position 1 three boosters.
// A position past the end gives an empty reward, and a part that does not split into two words is
// skipped.
Reward Reward::parse(std::string_view rewards, int position) {
    Reward reward;
    const auto list = splitList(rewards, '|');
    if (position >= std::ssize(list)) return reward;
    for (const std::string_view part : splitList(list.at(position), '+')) {
        const auto words = splitList(part, '_');
        if (words.size() != 2) continue;
        if (words[1] == "gems") reward.gems = numberOrZero<int>(words[0]);
        if (words[1] == "booster") reward.boosters = numberOrZero<int>(words[0]);
        if (words[1] == "life") reward.hours = numberOrZero<double>(words[0]);
    }
    return reward;
}

Reward Reward::fromSaved(std::string_view text) {
    constexpr std::size_t savedWords = 5;
    const auto words = splitWords(text);
    if (words.size() != savedWords) return {};
    const int kind = numberOrZero<int>(words[3]);
    // An unknown kind voids the whole reward, while too large an amount is only cut to its limit.
    if (kind < 0 || kind >= boosterKinds) return {};
    const auto upTo = [](int most, std::string_view word) {
        return std::clamp(numberOrZero<int>(word), 0, most);
    };
    const double hours = numberOrZero<double>(words[4]);
    // The test `hours > 0` also turns a NaN into 0, which `std::min` alone would let through.
    return {upTo(RewardFigures::largestGems, words[0]), upTo(RewardFigures::largestCoins, words[1]),
            upTo(RewardFigures::largestBoosters, words[2]), static_cast<Booster>(kind),
            hours > 0 ? std::min(hours, RewardFigures::largestHours) : 0};
}

std::string Reward::toSaved() const {
    return fmt::format("{} {} {} {} {}", gems, coins, boosters, static_cast<int>(booster), hours);
}

// Gives one entry for each non-zero amount, so the size tells `fill` how many slots the reward
// needs.
std::vector<Reward> Reward::parts() const {
    std::vector<Reward> all;
    if (gems != 0) all.push_back({.gems = gems});
    if (boosters != 0) all.push_back({.boosters = boosters, .booster = booster});
    if (hours != 0) all.push_back({.hours = hours});
    if (coins != 0) all.push_back({.coins = coins});
    return all;
}

Reward Reward::doubled() const {
    return {2 * gems, 2 * coins, 2 * boosters, booster, 2 * hours};
}

void Reward::pay() const {
    prefs().increment(SharedPreferences::diamondsCount, gems);
    prefs().increment(SharedPreferences::coinsCount, coins);
    prefs().increment(SharedPreferences::booster(booster), boosters);
    if (hours != 0) DailyChallengeSystem::AddUnlimitedLife(hours);
}

} // namespace skillet
