/*
 * Builds the save of a player at a chosen level out of preference entries, then opens that level's
 * kitchen. The public functions pass the choice through `checkedPosition`, directly or by way of
 * `writeProgress`, before they write or open anything; it turns the restaurant's number into its
 * position in the unlock order, by which most tables here are indexed. `writeReplayProgress` first
 * lays down a finished save with `writeProgress` and then overwrites one level and one kitchen.
 * `startLevel` reads the reached restaurant and level back from the preferences, so the save has
 * to be written before it runs.
 */
#include "harness/Progress.h"

#include "core/GameData.h"
#include "core/SharedPreferences.h"
#include "frontend/keys/MedilManger.h"
#include "frontend/levels/NewLevelPopup.h"
#include "frontend/map/ResSceneControler.h"
#include "harness/PurchasePlan.h"
#include "harness/Simulation.h"
#include "level/MainGameController.h"
#include "level/TargetHandler.h"
#include "level/generator/DataAutoGeneration.h"

#include <algorithm>

namespace skillet {
namespace {

using Keys = SharedPreferences;

constexpr int lastTip = 25;

int checkedPosition(const LevelChoice& choice) {
    const int position = GameData::positionOf(choice.restaurant);
    // This must come before the level check, which uses the position as an index into the level
    // counts. Levels count from 0, so a restaurant with 40 levels accepts 0 to 39.
    if (position < 0) throw ValueError("there is no such restaurant");
    if (choice.level < 0 || choice.level >= GameData::LevelsInRestaurants.at(position))
        throw ValueError("there is no such level");
    if (choice.tier < 0 || choice.tier >= Levels::tiers) throw ValueError("there is no such tier");
    return position;
}

void markIntroductionsSeen() {
    for (const Keys::Key& key :
         {Keys::DirectedGamePlay, Keys::isStoryFinished, Keys::FirstTimeOnLevelScreen,
          Keys::isUpgradeTutCompleted, Keys::isPauseTutCompleted, Keys::AchievementTutorial,
          Keys::FirstDishBurned, Keys::isLikesTutCompleted, Keys::NotAgainCall, Keys::NotAgainEver})
        prefs().setFlag(key);
    // Written as false rather than left out, so that a true value from an earlier save does not
    // survive.
    for (const Keys::Key& key : {Keys::FirstTimePlay, Keys::PolicyPopupApear, Keys::isTimerStopped})
        prefs().setFlag(key, false);
    for (const Keys::Key& key : {Keys::clockLessonShown, Keys::comboLessonShown})
        prefs().setInt(key, 1);
    for (const Keys::Key& key : ResSceneControler::giftClaimed) prefs().setInt(key, 1);
    for (const Keys::Key& key : Keys::TutLevelScreen) prefs().setFlag(key);
    for (const NumberedKeys* tips :
         {&Keys::TutRes00, &Keys::TutRes01, &Keys::TutRes02, &Keys::TutRes04, &Keys::TutRes05,
          &Keys::TutRes06, &Keys::TutRes07, &Keys::TutRes08}) {
        for (int tip = 1; tip <= lastTip; ++tip) prefs().setFlag(tips->at(tip));
    }
    for (const int restaurant : GameData::restaurantUnlockOrder)
        prefs().setFlag(Keys::isResTutorialCompleted.at(restaurant));
}

void writeLevels(int reached, int tier) {
    // The first win opens the next level, and with it that level's dishes.
    const bool nextIsOpen = tier > 0 && GameData::levelInRestaurant(reached + 1) > 0 &&
                            reached + 1 < GameData::totalLevels;
    // `reached` counts across all restaurants. A locked level holds -1 and an open one its wins.
    // With `reached` 5 and `tier` 1, levels 0 to 4 get their own `KeyAtStar`, level 5 gets 1,
    // level 6 gets 0 and the rest get -1. If level 6 is the first of its restaurant it stays at
    // -1, because a win does not open another restaurant.
    for (int global = 0; global < GameData::totalLevels; ++global) {
        const Restaurant& restaurant =
            GameData::restaurantAt(GameData::positionOfGlobalLevel(global));
        const int level = GameData::levelInRestaurant(global);
        const int keyAt = restaurant.levels.at(level).KeyAtStar;
        int wins = global < reached ? keyAt : -1;
        if (global == reached) wins = tier;
        if (global == reached + 1 && nextIsOpen) wins = 0;
        prefs().setInt(Keys::levelState(restaurant.restaurantNumber, level), wins);
        // The key comes with the win that reaches `KeyAtStar`: at a threshold of 2, a level with
        // one win has no key yet. Both flags change together, so no collected key is left waiting
        // for its animation.
        prefs().setFlag(Keys::keyCollected(global), wins >= keyAt);
        prefs().setFlag(Keys::keyAnimated(global), wins >= keyAt);
    }
    prefs().setInt(Keys::RestLevelsInitiallyLocked, 1);
    prefs().setInt(Keys::HighestLevelUnlocked, nextIsOpen ? reached + 1 : reached);
    // Global levels count from 0, so `reached` is also the number of earlier levels, each of which
    // gave one key. The flag read here was written by the loop above, which therefore has to run
    // first.
    prefs().setInt(Keys::Keys, reached + (prefs().isSet(Keys::keyCollected(reached)) ? 1 : 0));
}

void setEveryUpgrade(int position, int upgradeLevel) {
    for (const KitchenUpgradeInfo* item :
         GameData::restaurantAt(position).kitchenUpgrades.forSale())
        prefs().setInt(Keys::kitchenUpgrade(item->itemmNameInCode, position), upgradeLevel);
}

void writeUpgrades(int position, int level) {
    // Clearing first removes purchases left by an earlier save. The plan lists an item's first
    // upgrade before its second, so the later write leaves the higher level standing. Kitchens of
    // other restaurants are not touched.
    setEveryUpgrade(position, 0);
    for (const Purchase& purchase : purchasePlan(GameData::restaurantUnlockOrder.at(position))) {
        if (purchase.beforeLevel <= level)
            prefs().setInt(Keys::kitchenUpgrade(purchase.item, position), purchase.upgradeLevel);
    }
}

} // namespace

void writeProgress(const LevelChoice& choice) {
    const int position = checkedPosition(choice);
    markIntroductionsSeen();
    writeLevels(GameData::globalLevel(position, choice.level), choice.tier);
    writeUpgrades(position, choice.level);
    prefs().setInt(Keys::latestUnlockedRestaurant, choice.restaurant);
}

void writeReplayProgress(const LevelChoice& choice) {
    // Checked before the finished save is written, so a bad choice throws with the preferences
    // unchanged.
    const int position = checkedPosition(choice);
    const int last = GameData::restaurantPositions - 1;
    writeProgress({GameData::restaurantUnlockOrder.at(last),
                   GameData::LevelsInRestaurants.at(last) - 1, Levels::tiers - 1});
    // Only the win count of the chosen level is replaced. Its key flags, the key total and the
    // highest unlocked level stay those of the finished game.
    prefs().setInt(Keys::levelState(choice.restaurant, choice.level), choice.tier);
    setEveryUpgrade(position, maxUpgradeLevel);
}

void removeUpgrades(int restaurant) {
    // Level and tier take their defaults of 0, so in effect the restaurant's number is what gets
    // checked.
    setEveryUpgrade(checkedPosition({restaurant}), 0);
}

void startLevel(Simulation& game, const LevelChoice& choice) {
    const int position = checkedPosition(choice);
    ResSceneControler::lUR =
        prefs().getInt(Keys::latestUnlockedRestaurant, GameData::FirstRestaurantIndex);
    ResSceneControler::lURIndex = GameData::positionOf(ResSceneControler::lUR);
    // `DataAutoGeneration::instance` is used without a test and must exist by now, whereas
    // `MedilManger::instace` may be null.
    ResSceneControler::resID = DataAutoGeneration::instance->resNumber = choice.restaurant;
    ResSceneControler::resIndex = position;
    ResSceneControler::selectedResScene = ResSceneControler::resSceneNames.at(choice.restaurant);
    NewLevelPopup::hUL = prefs().getInt(Keys::HighestLevelUnlocked);
    NewLevelPopup::resLevel = choice.level;
    NewLevelPopup::levelNum = GameData::globalLevel(position, choice.level);
    if (MedilManger::instace)
        MedilManger::instace->checkIfCurrentLevelIsPlayedAndNoMedil(NewLevelPopup::levelNum);

    DataAutoGeneration::instance->GetDataBtnPressed();
    TargetHandler::SetTarget2();
    // Copies the time as it stands after generation and `SetTarget2`, so this line has to follow
    // both.
    MainGameController::Limit = static_cast<float>(TargetHandler::time);
    DataAutoGeneration::instance->object()->get<TargetHandler>()->setEnabled(false);
    MasterVolume::set(1);
    // `openScene` also runs a frame, so everything the kitchen reads at its start must be set
    // before this call.
    game.openScene(ResSceneControler::selectedResScene);
}

void enterLevel(Simulation& game, const LevelChoice& choice) {
    writeProgress(choice);
    startLevel(game, choice);
}

} // namespace skillet
