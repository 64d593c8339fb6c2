#include "core/SavedTies.h"

#include "core/GameData.h"
#include "core/SharedPreferences.h"
#include "platform/Log.h"

#include <algorithm>
#include <optional>

namespace skillet {
namespace {

using Keys = SharedPreferences;

constexpr int locked = -1;
constexpr int open = 0;
constexpr int threeStars = 3;
constexpr int twoStars = 2;

/// Sets a count that follows from other entries. A missing one reads as `missing`.
void mendCount(Preferences& save, SavedKeyRef key, int worked, std::string_view because,
               int missing = 0) {
    const PreferenceValue* held = save.find(key);
    const int now = held ? save.getInt(key) : missing;
    if (now == worked && (held || worked == missing)) return;
    Log::error("The save held {} for {}, but {}; it holds {} now", now, key.name(), because,
               worked);
    save.setInt(key, worked);
}

/// Lowers a counter that claims more than the levels show.
void mendAtMost(Preferences& save, SavedKeyRef key, int most, std::string_view because) {
    if (save.getInt(key) > most) mendCount(save, key, most, because);
}

void mendFlag(Preferences& save, SavedKeyRef key, bool value, std::string_view because) {
    if (value ? save.isSet(key) : !save.isSet(key)) return;
    Log::error("The save held {} for {}, but {}; it holds {} now",
               save.find(key) ? save.getString(key, "something") : "nothing", key.name(), because,
               value ? "true" : "false");
    save.setFlag(key, value);
}

std::optional<int> stateOf(const Preferences& save, int position, int level) {
    const auto* held = std::get_if<int>(
        save.find(Keys::levelState(GameData::restaurantUnlockOrder.at(position), level)));
    return held ? std::optional(*held) : std::nullopt;
}

bool isWon(const Preferences& save, int position, int level) {
    return stateOf(save, position, level).value_or(locked) > open;
}

/// As a win opens a level: one that is locked, or missing where missing reads as locked.
void openLevel(Preferences& save, int position, int level, bool missingIsLocked,
               std::string_view because) {
    const std::optional<int> state = stateOf(save, position, level);
    if (state ? *state != locked : !missingIsLocked) return;
    const FormedKey key = Keys::levelState(GameData::restaurantUnlockOrder.at(position), level);
    Log::error("The save held {} locked, but {}; it is open now", key.name(), because);
    save.setInt(key, open);
}

/// Each key collected is a flag of its own, and the count goes up with each of them.
int mendKeys(Preferences& save) {
    int collected = 0;
    for (int level = 0; level < GameData::totalLevels; ++level)
        collected += save.isSet(Keys::keyCollected(level)) ? 1 : 0;
    mendCount(save, Keys::Keys, collected, "that many keys are collected");
    return collected;
}

/// The win that brings the last key of a restaurant opens the next one, and keys are collected
/// only in restaurants that are open: so the position follows from the count. Returns it.
int mendLatestRestaurant(Preferences& save, int keys) {
    int position = 0;
    while (position + 1 < GameData::restaurantPositions &&
           keys >= GameData::LevelsNumByRes.at(position))
        ++position;
    const int restaurant = GameData::restaurantUnlockOrder.at(position);
    mendCount(save, Keys::latestUnlockedRestaurant, restaurant,
              "the keys collected open that restaurant and no further",
              GameData::FirstRestaurantIndex);
    return position;
}

/// In every open restaurant the first level is open, and a level won has opened the next.
void openWhatWinsOpened(Preferences& save, int latest) {
    for (int position = 0; position <= latest; ++position) {
        // The first level of the game is open from the start, when nothing is saved of it.
        openLevel(save, position, 0, position > 0, "its restaurant is open");
        for (int level = 0; level + 1 < GameData::LevelsInRestaurants.at(position); ++level) {
            if (isWon(save, position, level))
                openLevel(save, position, level + 1, true, "the level before it is won");
        }
    }
}

/// One past the last level won; 0 before the first win. Returns it.
int mendHighestLevel(Preferences& save, int latest) {
    int highest = 0;
    for (int position = 0; position <= latest; ++position) {
        for (int level = 0; level < GameData::LevelsInRestaurants.at(position); ++level) {
            if (isWon(save, position, level))
                highest = std::max(highest, GameData::globalLevel(position, level) + 1);
        }
    }
    mendCount(save, Keys::HighestLevelUnlocked, highest, "that is one past the last level won");
    return highest;
}

/// A level counts once towards the three-star and the two-star achievements, when it reaches them;
/// a level is won for the first time once.
void mendStarCounters(Preferences& save, int latest, int highest) {
    int threeStarred = 0;
    int twoStarred = 0;
    for (int position = 0; position <= latest; ++position) {
        for (int level = 0; level < GameData::LevelsInRestaurants.at(position); ++level) {
            const int wins = stateOf(save, position, level).value_or(locked);
            threeStarred += wins >= threeStars ? 1 : 0;
            twoStarred += wins >= twoStars ? 1 : 0;
        }
    }
    mendAtMost(save, Keys::AC_threeStar, threeStarred, "no more levels have three stars");
    mendAtMost(save, Keys::AC_twoStar, twoStarred, "no more levels have two stars");
    mendAtMost(save, Keys::AC_LevelsWon, highest, "no more levels are won");
    mendCount(save, Keys::AC_restUnlock, std::max(save.getInt(Keys::AC_restUnlock), latest),
              "that many restaurants are open");
}

/// The game ends with the last key, and not before.
void mendEnding(Preferences& save, int keys) {
    const bool hasEnded = keys == GameData::totalLevels;
    if (save.find(Keys::HasGameEnded) || hasEnded)
        mendFlag(save, Keys::HasGameEnded, hasEnded, "the game ends with its last key");
}

/// Whether the save shows a player who has won a level.
bool holdsProgress(const Preferences& save, int highest) {
    return highest > 0 || save.getInt(Keys::Keys) > 0;
}

/// What the first launch and the first level do once. The lives of the first launch are given
/// before anything keeps the lives, so lives that are kept were given; while none are, giving
/// them again loses nothing. The first level is over before any win.
void mendFirstLaunch(Preferences& save, int highest) {
    if (save.find(Keys::Lifes) && save.getInt(Keys::Lauched) != 1)
        mendCount(save, Keys::Lauched, 1,
                  "lives are kept, so those of the first launch were given");
    if (!holdsProgress(save, highest)) return;
    for (const SavedKeyRef once :
         {SavedKeyRef(Keys::DirectedGamePlay), SavedKeyRef(Keys::isStoryFinished)})
        mendFlag(save, once, true, "a level is won");
    mendCount(save, Keys::RestLevelsInitiallyLocked, 1, "a level is won");
}

} // namespace

void SavedTies::apply(Preferences& save) {
    const int keys = mendKeys(save);
    const int latest = mendLatestRestaurant(save, keys);
    openWhatWinsOpened(save, latest);
    const int highest = mendHighestLevel(save, latest);
    mendStarCounters(save, latest, highest);
    mendEnding(save, keys);
    mendFirstLaunch(save, highest);
}

} // namespace skillet
