/*
 * Turns a seed into a save: the remainders of the seed choose the stage and the restaurant, and
 * the dice choose the purse and, for some stages, the level. writeStage fills the purse, writes
 * the progress up to the chosen level, and then takes some of it back, such as keys, lessons or
 * tips. These steps build on each other, so their order matters.
 */
#include "playtest/monkey/Stages.h"

#include "core/GameData.h"
#include "core/SharedPreferences.h"
#include "engine/RandomSource.h"
#include "harness/Progress.h"
#include "tutorials/map/MapTips.h"

namespace skillet {
namespace {

using Keys = SharedPreferences;

enum class Stage { Empty, Early, Opening, Middle, LastLevel, KeysMissing, Finished };

/// Their number shares no factor with that of the restaurants, so each meets each.
constexpr std::array stages{Stage::Empty,       Stage::Middle,    Stage::Opening, Stage::Early,
                            Stage::KeysMissing, Stage::LastLevel, Stage::Finished};

/// By position.
constexpr std::array kitchenTips{&Keys::TutRes06, &Keys::TutRes01, &Keys::TutRes08,
                                 &Keys::TutRes00, &Keys::TutRes05, &Keys::TutRes07,
                                 &Keys::TutRes04, &Keys::TutRes02};
constexpr int lastTip = 25;

struct Purse {
    std::string_view name;
    int coins;
    int gems;
    int boosters;
    int lives;
};

// clang-format off
constexpr std::array<Purse, 4> purses{{
    // name       coins   gems  boosters  lives
    {"poor",          0,     0,        0,     5},
    {"no lives",     40,     3,        0,     0},
    {"modest",      900,   160,        1,     2},
    {"rich",     500000, 20000,       30,     5},
}};
// clang-format on

void fill(const Purse& purse) {
    prefs().setInt(Keys::coinsCount, purse.coins);
    prefs().setInt(Keys::diamondsCount, purse.gems);
    for (const Keys::Key& booster : Keys::BoosterCount) prefs().setInt(booster, purse.boosters);
    prefs().setInt(Keys::Lauched, 1);
    prefs().setInt(Keys::Lifes, purse.lives);
}

// `position` counts in the order of unlocking, while the choice that is returned names the
// restaurant by its own number. Early, Middle and Finished all fall through to the random level at
// the end.
LevelChoice chooseLevel(Stage stage, int position, RandomSource& dice) {
    if (stage == Stage::Early) position = 0;
    // The opening of the first restaurant is the empty save.
    if (stage == Stage::Opening) position = std::max(position, 1);
    const int restaurant = GameData::restaurantUnlockOrder.at(position);
    const int levels = GameData::LevelsInRestaurants.at(position);
    if (stage == Stage::Opening) return {restaurant, 0};
    if (stage == Stage::KeysMissing) return {restaurant, levels - 1, 1};
    if (stage == Stage::LastLevel) {
        const int keyAt = GameData::restaurant(restaurant).levels.at(levels - 1).KeyAtStar;
        // One short of what the key takes: with KeyAtStar at 3, this is 2.
        return {restaurant, levels - 1, keyAt - 1};
    }
    // Starts at 1 because level 0 is what Opening is for.
    return {restaurant, dice.range(1, levels)};
}

/// Leaves one win on every level of the restaurant, so the keys that take more are still missing.
void takeBackHardKeys(int restaurant) {
    const auto& levels = GameData::restaurant(restaurant).levels;
    for (int level = 0; level < std::ssize(levels); ++level) {
        prefs().setInt(Keys::levelState(restaurant, level), 1);
        const int global = GameData::globalLevel(GameData::positionOf(restaurant), level);
        prefs().setInt(Keys::HighestLevelUnlocked, global + 1);
        // Keys that come with the first win stay, as that win is kept. If three levels give their
        // keys at 1, 2 and 1, only the second is taken back and the count falls by one.
        if (levels.at(level).KeyAtStar == 1 || !prefs().isSet(Keys::keyCollected(global))) continue;
        // The flags and the count must change together: the watchman fails a save in which the
        // number of collected keys differs from the count.
        prefs().setFlag(Keys::keyCollected(global), false);
        prefs().setFlag(Keys::keyAnimated(global), false);
        prefs().increment(Keys::Keys, -1);
    }
}

/// The tips that come when something first happens, whenever that is.
void forgetOccasionalTips() {
    for (const int tip : {MapTip::LifeLost, MapTip::NoLives, MapTip::KeysNeeded,
                          MapTip::Achievement, MapTip::Challenge})
        prefs().setFlag(Keys::TutLevelScreen.at(tip), false);
    for (const TargetTip& tip : targetTips())
        prefs().setFlag(Keys::TutLevelScreen.at(tip.id), false);
    for (const Keys::Key& key :
         {Keys::NotAgainEver, Keys::AchievementTutorial, Keys::FirstDishBurned,
          Keys::isLikesTutCompleted, Keys::isPauseTutCompleted, Keys::NotAgainCall})
        prefs().setFlag(key, false);
}

/// Leaves the lessons and tips of this restaurant and the later ones still to be seen.
void forgetLessonsFrom(const LevelChoice& choice) {
    const int reached = GameData::positionOf(choice.restaurant);
    for (int position = reached; position < GameData::restaurantPositions; ++position) {
        const int restaurant = GameData::restaurantUnlockOrder.at(position);
        // The tips are found by position, but the tutorial flags below by restaurant number.
        const NumberedKeys& tips = *kitchenTips.at(position);
        for (int tip = 1; tip <= lastTip; ++tip) prefs().setFlag(tips.at(tip), false);
        // A player past the first level of the reached restaurant keeps its tutorial as done; the
        // later restaurants lose theirs in any case.
        if (position > reached || choice.level == 0)
            prefs().setFlag(Keys::isResTutorialCompleted.at(restaurant), false);
    }
    for (const BoosterTip& tip : boosterTips()) {
        // Tips for levels before the chosen one stay seen, and one for that very level is still to
        // come.
        if (tip.globalLevel >= GameData::globalLevel(reached, choice.level))
            prefs().setFlag(Keys::TutLevelScreen.at(tip.id), false);
    }
}

} // namespace

std::string writeStage(int seed, RandomSource& dice) {
    const Stage stage = stages.at(seed % stages.size());
    // Returns before anything is written, so the save stays as the new game has it.
    if (stage == Stage::Empty) return "a new game";

    const Purse& purse = purses.at(dice.next() % purses.size());
    fill(purse);
    const LevelChoice choice = chooseLevel(stage, seed % GameData::restaurantPositions, dice);
    if (stage == Stage::Finished) {
        writeReplayProgress(choice);
        // Comes after the replay progress, so that the chosen level ends up at the top tier
        // whatever was written for it.
        prefs().setInt(Keys::levelState(choice.restaurant, choice.level), Levels::tiers);
        prefs().setFlag(Keys::HasGameEnded);
        return fmt::format("a finished game, {}", purse.name);
    }
    writeProgress(choice);
    // Needs the progress written first, since it takes back keys that are already marked as
    // collected.
    if (stage == Stage::KeysMissing) takeBackHardKeys(choice.restaurant);
    if (stage == Stage::Opening || dice.range(0, 2) == 0) forgetLessonsFrom(choice);
    if (dice.range(0, 2) == 0) forgetOccasionalTips();
    return fmt::format("restaurant {} level {}, {}", choice.restaurant, choice.level, purse.name);
}

} // namespace skillet
