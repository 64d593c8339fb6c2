/// What a win earns: a star, gems, the key, the next level and the next restaurant.
#include "core/GameData.h"
#include "core/SharedPreferences.h"
#include "frontend/keys/MedilManger.h"
#include "frontend/levels/NewLevelPopup.h"
#include "level/MainGameController.h"

#include <algorithm>

namespace skillet {
namespace {

using Keys = SharedPreferences;

// Books a win in the save, in an order where later steps read what earlier ones wrote. A level's
// state is -1 while locked, 0 once open, and after that the number of its wins. `SetStarsandKeys`
// raises it and may add a key, and the new total of keys then decides whether `UnlockNextRes`
// opens a restaurant. Levels are numbered both across the whole game and within their restaurant,
// and the two numbers must not be mixed.
constexpr int locked = -1;
constexpr int missingKeysTip = 15;
constexpr int firstLevelWithMissingKeyTip = 2;

void openLevel(int restaurant, int level) {
    const FormedKey state = Keys::levelState(restaurant, level);
    // A win count that is already there is left alone, so replaying an earlier level cannot reset
    // the one after it.
    if (prefs().getInt(state, locked) == locked) prefs().setInt(state, 0);
}

void collectKey(int globalLevel, int level) {
    MainGameController::isMedalCollected = true;
    prefs().setFlag(Keys::keyCollected(globalLevel));
    prefs().increment(Keys::Keys);
    prefs().increment(Keys::C_CollecKeysCount);
    std::erase(GameData::MissingMedalLevels, level);
}

/// Once ever, the map explains a win that brought no key.
void noteMissingKey(int globalLevel, int level) {
    // A win below the first level for this tip leaves the flag unset, so the explanation can still
    // come later.
    if (prefs().isSet(Keys::NotAgainCall) || level < firstLevelWithMissingKeyTip) return;
    prefs().setFlag(Keys::NotAgainCall);
    prefs().setFlag(Keys::CanShowFirstMedalMissingTutorial);
    prefs().setInt(Keys::MissingMedalLevel, globalLevel);
    GameData::MissingMedalLevels.push_back(level);
}

void openRestaurant(int restaurant) {
    prefs().setInt(Keys::latestUnlockedRestaurant, restaurant);
    openLevel(restaurant, 0);
    prefs().setFlag(Keys::NewResUnlocked);
    for (const Keys::Key& served :
         {Keys::isFirstAppatizerServed, Keys::isFirstMD1TopingServed, Keys::isFirstAD1TopingServed,
          Keys::isFirstMD2TopingServed, Keys::isFirstSideOrderServed})
        prefs().setFlag(served, false);
    prefs().flush();
}

} // namespace

void MainGameController::bookWin() {
    SetStarsandKeys();
    UnlockNextLevel();
    UnlockNextRes();
    CheckMedalTutorial();
    if (!previouslyPlayed) prefs().increment(Keys::C_LevelWinCount);
    prefs().increment(Keys::C_LevelPlayCount);
}

void MainGameController::SetStarsandKeys() {
    starsGained = prefs().increment(Keys::levelState(selectdRes, currentResLevel));
    previouslyPlayed = starsGained > 1;
    // The first win pays 1 gem, the second 2, and so on up to `Levels::tiers`; wins beyond that
    // pay none.
    if (starsGained >= 1 && starsGained <= Levels::tiers) {
        GemsGained = starsGained;
        prefs().increment(Keys::diamondsCount, GemsGained);
    }

    // Read before `collectKey` sets the same flag, since the two-star count below depends on
    // whether the key is new.
    const bool hadKey = prefs().isSet(Keys::keyCollected(currentLevelNum));
    if (starsGained < GameData::RequiredStarsForMedal)
        noteMissingKey(currentLevelNum, currentResLevel);
    else if (!hadKey)
        collectKey(currentLevelNum, currentResLevel);
    else
        Log::error("already have madel !!!!!! ");

    if (starsGained == Levels::tiers) prefs().increment(Keys::AC_threeStar);
    // Counts a level at the win that first gives it both two stars and its key. If the key takes 1
    // win, that is the second win; if it takes 3, it is the third.
    const bool completesTwoStarsWithKey =
        hadKey ? starsGained == 2 : isMedalCollected && starsGained >= 2;
    if (completesTwoStarsWithKey) prefs().increment(Keys::AC_twoStar);
}

void MainGameController::UnlockNextLevel() const {
    const int nextGlobalLevel = currentLevelNum + 1;
    // With 7 as the highest level, winning 7 raises it to 8, while winning 3 again changes
    // nothing.
    if (hULNum < nextGlobalLevel) {
        prefs().increment(Keys::AC_LevelsWon);
        prefs().setInt(Keys::HighestLevelUnlocked, nextGlobalLevel);
        NewLevelPopup::hUL = nextGlobalLevel;
    }
    const MedilManger* keys = MedilManger::instace;
    const bool replayedForKey =
        keys && !keys->Is_newLevel && keys->RePlayMedelLevel &&
        std::ranges::count(GameData::MissingMedalLevels, currentResLevel) == 0;
    if (replayedForKey) return;
    // The restaurant's last level opens nothing here: of 10 levels it is number 9, and 10 is out
    // of range.
    if (currentResLevel + 1 < GameData::LevelsInRestaurants.at(resIndex))
        openLevel(selectdRes, currentResLevel + 1);
}

/// Goes by the save, not by what the map last saw, because levels can follow each other without it.
void MainGameController::UnlockNextRes() const {
    // A key that this win brought is already in the saved count, so it can open the next
    // restaurant at once. A negative position is turned away before it could serve as an index.
    const int latest = GameData::positionOf(
        prefs().getInt(Keys::latestUnlockedRestaurant, GameData::FirstRestaurantIndex));
    // At least, not exactly: a count that ever passed the total must not shut the rest for good.
    if (latest < 0 || prefs().getInt(Keys::Keys) < GameData::LevelsNumByRes.at(latest) ||
        currentResLevel >= GameData::LevelsInRestaurants.at(latest))
        return;
    prefs().increment(Keys::AC_restUnlock);
    if (latest + 1 == GameData::restaurantPositions)
        prefs().setFlag(Keys::HasGameEnded);
    else
        openRestaurant(GameData::restaurantUnlockOrder.at(latest + 1));
}

void MainGameController::CheckMedalTutorial() const {
    // The tip is meant for a player who has won the restaurant's last level and is still short of
    // keys.
    const bool lacksKeys = prefs().getInt(Keys::Keys) < GameData::LevelsNumByRes.at(resIndex);
    const int lastLevel = GameData::LevelsInRestaurants.at(resIndex) - 1;
    if (lacksKeys && hULNum >= currentLevelNum &&
        !prefs().isSet(Keys::TutLevelScreen.at(missingKeysTip)) &&
        prefs().getInt(Keys::levelState(selectdRes, lastLevel)) > 0)
        prefs().setFlag(Keys::canShowMedalTutorial);
}

} // namespace skillet
