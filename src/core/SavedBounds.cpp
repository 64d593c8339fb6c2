#include "core/SavedBounds.h"

#include "core/ItemCode.h"
#include "core/data/KitchenUpgrades.h"
#include "platform/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace skillet {
namespace {

using Keys = SharedPreferences;

struct Count {
    SharedPreferences::Key key;
    int least;
    int most;
};

constexpr Count balance(SharedPreferences::Key key) {
    return {key, 0, std::numeric_limits<int>::max()};
}

/// Balances never go below nothing; lives stay within what the heart holds.
constexpr auto counts = [] {
    std::array<Count, 4 + boosterKinds> all{{balance(Keys::coinsCount),
                                             balance(Keys::diamondsCount),
                                             balance(Keys::Keys),
                                             {Keys::Lifes, 0, GameData::maxLives}}};
    for (std::size_t kind = 0; kind < boosterKinds; ++kind)
        all.at(4 + kind) = balance(Keys::BoosterCount.at(kind));
    return all;
}();

void clampCount(Preferences& save, const Count& bounds) {
    const auto* held = std::get_if<int>(save.find(bounds.key));
    if (!held || (*held >= bounds.least && *held <= bounds.most)) return;
    const int within = std::clamp(*held, bounds.least, bounds.most);
    Log::error("The save held {} for {}, which play cannot give; it holds {} now", *held,
               bounds.key, within);
    save.setInt(bounds.key, within);
}

/// Each item of each kitchen is bought up a level at a time, to the top one.
void clampKitchenUpgrades(Preferences& save) {
    for (int position = 0; position < GameData::restaurantPositions; ++position) {
        for (std::size_t code = 0; code < enumNames(ItemCode{}).size(); ++code) {
            const std::string key = Keys::kitchenUpgrade(static_cast<ItemCode>(code), position);
            clampCount(save, {key, 0, maxUpgradeLevel});
        }
    }
}

/// Within one life's wait. 0 or less means that no wait is under way.
void clampLifeTimer(Preferences& save) {
    const auto* held = std::get_if<float>(save.find(Keys::RestLifeTimer));
    if (!held || (*held >= 0 && *held <= GameData::secondsPerLife)) return;
    const float within = std::isnan(*held) ? 0 : std::clamp(*held, 0.f, GameData::secondsPerLife);
    Log::error("The save held {} s for the next life; it holds {} s now", *held, within);
    save.setFloat(Keys::RestLifeTimer, within);
}

/// What is left of unlimited lives is counted from the last time that the game saw the clock, if
/// that is later than now: a clock that was put back must not lengthen it.
void clampUnlimitedLives(Preferences& save, DateTime now) {
    if (!save.find(Keys::TimeTillLifeActive)) return;
    const DateTime end = save.getDate(Keys::TimeTillLifeActive);
    const DateTime seen = std::max(now, save.getDate(Keys::DateOfExit));
    const DateTime latest = now.plusSeconds(std::clamp<std::int64_t>(
        end.secondsSince(seen), 0, SavedBounds::longestUnlimitedLivesSeconds));
    if (end <= latest) return;
    Log::error("The save held unlimited lives until {}; they end at {} now", end.toString(),
               latest.toString());
    save.setDate(Keys::TimeTillLifeActive, latest);
}

} // namespace

void SavedBounds::apply(Preferences& save, DateTime now) {
    for (const Count& count : counts) clampCount(save, count);
    clampKitchenUpgrades(save);
    clampLifeTimer(save);
    clampUnlimitedLives(save, now);
}

} // namespace skillet
