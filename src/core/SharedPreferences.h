/// The keys of the save, each declared once with its rule: its type, its default and its bounds.
/// A key's text is what saved games hold, so it never changes, even where it differs from the name
/// or is misspelt. A family of keys is declared with the range of its index, and forming a key out
/// of it throws; the preference store takes no other key, so every entry that the game reads or
/// writes has its rule, and the table that each launch walks (see SavedBounds.h) is made from this
/// same list.
///
///     prefs().increment(SharedPreferences::coinsCount, 50);
///     prefs().getInt(SharedPreferences::levelState(restaurant, level));
#pragma once

#include "core/Booster.h"
#include "core/GameData.h"
#include "core/ItemCode.h"
#include "core/SavedKey.h"
#include "core/SavedRule.h"
#include "core/data/AchievementFigures.h"
#include "core/data/ChallengeFigures.h"
#include "core/data/KitchenUpgrades.h"
#include "core/data/RewardFigures.h"

namespace skillet {

// clang-format off
/// Every key: `KEY(name, text, rule)` for a key alone and `KEYS(name, family)` for a family.
/// Comments in here are of the /* */ kind, as a line comment would swallow the next line.
#define SKILLET_SAVED_KEYS(KEY, KEYS) \
    /* First launch and navigation */ \
    KEY(FirstTimePlay, "1stTimePlay", flag) /* Reads as set while it is missing. */ \
    KEY(DirectedGamePlay, "DirectedGamePlay", flag) \
    KEY(isStoryFinished, "isStoryFinished", flag) \
    KEY(FromMainMenu, "FromMainMenu", flag) \
    KEY(FirstLevelCounter, "FirstLevelCounter", anyCount) \
    KEY(RestLevelsInitiallyLocked, "RestLevelsInitiallyLocked", once) \
    KEY(PolicyPopupApear, "PolicyPopupApear", flag) \
    /* Tutorials */ \
    KEY(FirstTimeOnLevelScreen, "FirstTimeOnLevelScreen", flag) \
    KEY(canShowWelcomeMessage, "canShowWelcomeMessage", flag) \
    KEY(CanShowFirstMedalMissingTutorial, "CanShowFirstMedalMissingTutorial", flag) \
    KEY(MedalImportanceTut, "MedalImportanceTut", flag) \
    KEY(canShowMedalTutorial, "canShowMedalTutorial", flag) \
    KEY(isUpgradeTutCompleted, "isUpgradeTutCompleted", flag) \
    KEY(canShowLifeTutorial, "canShowLifeTutorial", flag) \
    KEY(isPauseTutCompleted, "isPauseTutCompleted", flag) \
    KEY(AchievementTutorial, "AchievementTutorial", flag) \
    KEY(FirstDishBurned, "FirstDishBurned", flag) \
    KEY(isLikesTutCompleted, "isLikesTutCompleted", flag) \
    KEY(CanShowChallengeTut, "CanShowChallengeTut", flag) \
    KEY(NotAgainCall, "NotAgainCall", flag) /* The tip about a missing medal has been given. */ \
    KEY(firstLevelWon, "Level1Win", flag) \
    KEY(clockLessonShown, "tt", once) \
    KEY(comboLessonShown, "comobotut", once) \
    KEY(replayTipShown, "testtt", once) \
    /* By the number of the tip on the map. */ \
    KEYS(TutLevelScreen, ListedKeys<36>({"TutLevelScreen0", "TutLevelScreen1", "TutLevelScreen2", \
        "TutLevelScreen3", "TutLevelScreen4", "TutLevelScreen5", "TutLevelScreen6", \
        "TutLevelScreen7", "TutLevelScreen8", "TutLevelScreen9", "TutLevelScreen10", \
        "TutLevelScreen11", "TutLevelScreen12", "TutLevelScreen13", "TutLevelScreen14", \
        "TutLevelScreen15", "TutLevelScreen16", "TutLevelScreen17", "TutLevelScreen18", \
        "TutLevelScreen19", "TutLevelScreen20", "TutLevelScreen21", "TutLevelScreen22", \
        "TutLevelScreen23", "TutLevelScreen24", "TutLevelScreen25", "TutLevelScreen26", \
        "TutLevelScreen27", "TutLevelScreen28", "TutLevelScreen29", "TutLevelScreen30", \
        "TutLevelScreen31", "TutLevelScreen32", "TutLevelScreen33", "TutLevelScreen34", \
        "TutLevelScreen35"}, flag)) \
    /* Tutorials of the kitchens, by step */ \
    KEYS(TutRes00, NumberedKeys("TutRes00_", 0, lastTipStep, flag)) \
    KEYS(TutRes01, NumberedKeys("TutRes01_", 0, lastTipStep, flag)) \
    KEYS(TutRes02, NumberedKeys("TutRes02_", 0, lastTipStep, flag)) \
    KEYS(TutRes04, NumberedKeys("TutRes04_", 0, lastTipStep, flag)) \
    KEYS(TutRes05, NumberedKeys("TutRes05_", 0, lastTipStep, flag)) \
    KEYS(TutRes06, NumberedKeys("TutRes06_0", 0, lastTipStep, flag)) \
    KEYS(TutRes07, NumberedKeys("TutRes07_", 0, lastTipStep, flag)) \
    KEYS(TutRes08, NumberedKeys("TutRes08_", 0, lastTipStep, flag)) \
    KEYS(isResTutorialCompleted, NumberedKeys("isResTutorialCompleted", 0, lastRestaurant, flag)) \
    /* Progression */ \
    KEY(Keys, "Keys", count(0, GameData::totalLevels)) \
    /* One past the last level once that is won. */ \
    KEY(HighestLevelUnlocked, "HighestUnlockedLevel", count(0, GameData::totalLevels)) \
    KEY(latestUnlockedRestaurant, "latestUnlockedRestaurant", restaurant) \
    KEY(NewResUnlocked, "canUnlockNewRes", flag) \
    KEY(HasGameEnded, "HasGameEnded", flag) \
    KEY(EndGamePopupDisplayed, "EndGamePopupDisplayed", flag) \
    KEY(LastWonLevel, "LastWonLevel", count(0, lastGlobalLevel)) \
    KEY(MissingMedalLevel, "MissingMedalLevel", count(0, lastGlobalLevel)) \
    KEY(FindKeyPressed, "FindKeyPressed", flag) \
    KEY(RecipeAwailableToView, "RecipeAwailableToView", flag) \
    /* The restaurants that the player may try before the keys open them. */ \
    KEY(UnlockResCount, "UnlockResCount", count(0, GameData::restaurantPositions)) \
    KEYS(restaurantName, NumberedKeys("res", 0, lastRestaurant, anyText, "Name")) \
    /* -1 while the level is locked, then the number of wins; by restaurant number and level. */ \
    KEYS(levelStates, GridKeys("r", 0, lastRestaurant, "l", 0, lastLevelOf, countOrMissing(-1, \
        most))) \
    KEYS(isKeyCollected, NumberedKeys("isKeyCollected", 0, lastGlobalLevel, flag)) \
    KEYS(isKeyAnimated, NumberedKeys("isKeyAnimated", 0, lastGlobalLevel, flag)) \
    KEYS(LevelTimeScore, NumberedKeys("LevelTimeScore", 0, lastGlobalLevel, anyCount)) \
    /* By the restaurant's position, not by its number. */ \
    KEYS(KitchenUpgrade, ItemKeys("KitchenUpgrade", GameData::restaurantPositions, count(0, \
        maxUpgradeLevel))) \
    /* An upgrade that the player has seen play out. */ \
    KEYS(upgradeShown, ItemKeys("anim", GameData::restaurantPositions, once)) \
    /* Balances and boosters */ \
    KEY(coinsCount, "coinsCount", anyCount) \
    KEY(diamondsCount, "diamondsCount", anyCount) \
    KEY(isAutoServeSelected, "isAutoServeSelected", flag) \
    KEY(isBurnResistSelected, "isBurnResistSelected", flag) \
    KEY(isFastCookingSelected, "isFastCookingSelected", flag) \
    KEY(isDoubleProfitSelected, "isDoubleProfitSelected", flag) \
    KEY(isCupCakeSelected, "isCupCakeSelected", flag) \
    KEY(isCandiesSelected, "isCandiesSelected", flag) \
    /* The boosters, by their names in `Booster`, that were chosen between levels and are paid \
       for but not yet used, joined by ",". */ \
    KEY(BoostersAwaitingLevel, "BoostersAwaitingLevel", text(isBoosterList)) \
    /* How many the player owns, in the order of `Booster`. */ \
    KEYS(BoosterCount, ListedKeys<boosterKinds>({"BurnProofCount", "FastCookCount", \
        "DoubleCreditCount", "CandyCount", "CupCakeCount", "TimeCount", "CustomerCount", \
        "AutoServe", "SecondChance"}, anyCount)) \
    /* A reward of a challenge that was won but not yet paid. */ \
    KEY(UnclaimedReward, "UnclaimedReward", text(isSavedReward)) \
    /* Lives */ \
    KEY(Lifes, "Lifes", count(0, GameData::maxLives)) \
    KEY(Lauched, "Lauched", once) /* 1 once the lives of the first launch were given. */ \
    KEY(RestLifeTimer, "RestLifeTimer", real(0, GameData::secondsPerLife)) \
    KEY(NotAgainEver, "NotAgainEver", flag) /* The tip about lives has been called for. */ \
    KEY(isUnlimitedLifeActive, "isUnlimitedLifeActive", flag) \
    KEY(TimeTillLifeActive, "TimeTillLifeActive", date(SavedRule::Latest::UnlimitedLives)) \
    KEY(NoOfSecondsForLife, "NoOfSecondsForLife", real(0, GameData::secondsPerLife)) \
    KEY(DateOfExit, "DateOfExit", seen) \
    /* The running level */ \
    KEY(isgameOver, "isgameOver", flag) \
    KEY(isGameCompleted, "isGameCompleted", flag) \
    KEY(isPatienceFreezed, "isPatienceFreezed", flag) \
    KEY(isPatienceFilled, "isPatienceFilled", flag) \
    KEY(isTimerStopped, "isTimerStopped", flag) \
    KEY(OutOfCustomersPurchased, "OutOfCustomersPurchased", flag) \
    KEY(LikesFromCustomers, "LikesFromCustomers", anyCount) \
    KEY(TrashedDishes, "TrashedDishes", anyCount) \
    KEY(BurnedDishes, "BurnedDishes", anyCount) \
    KEY(SoldDishes, "SoldDishes", anyCount) \
    KEY(NoOfRemainingCustomers, "NoOfRemainingCustomers", anyCount) \
    KEY(levelStarts, "levelCount", anyCount) \
    /* How often the first continue of each kind was offered for free. */ \
    KEY(freeExtraCustomers, "oocpu", anyCount) \
    KEY(freeExtraTime, "ootpu", anyCount) \
    /* 1 while more customers are offered for a video. */ \
    KEY(extraCustomersForVideo, "video", once) \
    KEY(ActiveDishID, "ActiveDishID", count(0, 4)) \
    /* A place of a station; none has more than eight. */ \
    KEY(ActiveStoveID, "ActiveStoveID", count(0, 7)) \
    KEY(GameOverCounter, "GameOverCounter", count(0, most, 4)) \
    KEY(LastCustomers, "LastCustomers", text(isRecentCustomers)) \
    /* By restaurant position. */ \
    KEYS(soundCounter, NumberedKeys("soundCounter", 0, GameData::restaurantPositions - 1, \
        count(0, GameData::startsPerMusicCycle - 1))) \
    /* By seat. */ \
    KEYS(isCoinsCollected, ListedKeys<4>({"FirstCoinsCollected", "SecondCoinsCollected", \
        "ThirdCoinsCollected", "ForthCoinsCollected"}, flag)) \
    KEYS(isCustomerLeaving, ListedKeys<4>({"FirstCustomerLeaving", "SecondCustomerLeaving", \
        "ThirdCustomerLeaving", "ForthCustomerLeaving"}, flag)) \
    /* Items served or shown for the first time */ \
    KEY(isFirstRes5D2TopingServed, "isRes5D2TopingServed", flag) \
    KEY(isFirstRes5D3TopingServed, "isRes5D3TopingServed", flag) \
    KEY(isFirstRes5D4TopingServed, "isRes5D4TopingServed", flag) \
    KEY(isFirstRes5SideOrderServed, "isFirstRes5SideOrderServed", flag) \
    KEY(isFirstAppatizerServed, "isAppatizerServed", flag) \
    KEY(isFirstMD1TopingServed, "isMD1TopingServed", flag) \
    KEY(isFirstAD1TopingServed, "isAD1TopingServed", flag) \
    KEY(isFirstAD2TopingServed, "isAD2TopingServed", flag) \
    KEY(isFirstMD2TopingServed, "isMD2TopingServed", flag) \
    KEY(isFirstSideOrderServed, "isFirstSideOrderServed", flag) \
    KEYS(isStopedForRes, NumberedKeys("isStopedForRes", 0, lastRestaurant, flag)) \
    /* By restaurant number. */ \
    KEYS(EnabledIngrediantsOnRestaurant, NumberedKeys("r", 0, lastRestaurant, flag, \
        "IngreDiant2Enabled")) \
    KEYS(EnabledSideOrdersOnRestaurant, NumberedKeys("r", 0, lastRestaurant, flag, \
        "SideOrderEnabled")) \
    /* By restaurant number and dressing from 1. Only restaurant 7 has a fourth. */ \
    KEYS(EnabledItemsOnRestaurant, GridKeys("r", 0, lastRestaurant, "Dressing", 1, \
        lastDressingOf, flag, "Enabled")) \
    /* Station capacities, by restaurant number. Nothing writes them, so play leaves what a \
       missing one \
       reads. */ \
    /* Plates 1 to 4; 1 and 2 count the main and the entree plates. A missing entry means 1. */ \
    KEYS(mainIngredientsMaxCounts, GridKeys("r", 0, lastRestaurant, "mainIng", 1, \
        [](int) { return 4; }, count(1, 1, 1))) \
    KEYS(NewSideOrderMaxCounts, NumberedKeys("r", 0, lastRestaurant, count(0, 0), \
        "sideOrder_new")) \
    /* Days and daily rewards */ \
    KEY(DateForClaimReward, "DateForClaimReward", seen) \
    KEY(DateForNextReward, "DateForNextReward", tomorrow) \
    KEY(CurrentPlayDayDate, "CurrentPlayDayDate", seen) \
    KEY(NextPlayDayDate, "NextPlayDayDate", tomorrow) \
    KEY(CanReciveDailyReward, "CanReciveDailyReward", flag) \
    KEY(DailyRewardCounter, "DailyRewardCounter", count(0, RewardFigures::calendarDays)) \
    KEY(CanGiveReturnerReward, "CanGiveReturnerReward", flag) \
    KEY(resetRelaxCornerCounter, "resetRelaxCornerCounter", flag) \
    /* The rung of the relax corner's ladder that the next video pays. */ \
    KEY(relaxCornerRung, "rccounter", count(0, RewardFigures::relaxCornerRungs)) \
    /* 1 from the start of a new day until the map has shown that day's popups. */ \
    KEY(newday, "newday", once) \
    KEY(qq, "qq", anyCount) /* Counts visits to the title since the third level was won. */ \
    /* The welcome gifts, and the second level's gift. */ \
    KEY(firstGiftClaimed, "gifted", once) \
    KEY(secondGiftClaimed, "gifted2", once) \
    KEY(secondLevelGiftOpened, "l2set", once) \
    KEY(volumesSet, "musicset", once) \
    /* Rewarded videos */ \
    KEY(RewardType, "RewardType", text(isRewardType)) \
    KEY(CanShowDRpopup, "CanShowDRpopup", flag) \
    KEY(CanDoubleReward, "CanDoubleReward", flag) \
    /* Achievement counters, in the order of their ids */ \
    KEY(AC_ServdCust, "AC_ServdCust", anyCount) \
    KEY(AC_ServdDrnk, "AC_ServdDrnk", anyCount) \
    KEY(AC_ServdDishs, "AC_ServdDishs", anyCount) \
    KEY(AC_ErndCoins, "AC_ErndCoins", anyCount) \
    KEY(AC_ErndTip, "AC_ErndTip", anyCount) \
    KEY(AC_DishsBurn, "AC_DishsBurn", anyCount) \
    KEY(AC_LossCust, "AC_LossCust", anyCount) \
    KEY(AC_kitchenUp, "AC_kitchenUp", anyCount) \
    KEY(AC_threeStar, "AC_threeStar", anyCount) \
    KEY(AC_twoStar, "AC_twoStar", anyCount) \
    KEY(AC_likeCustomers, "AC_likeCustomers", anyCount) \
    KEY(AC_burnBWin, "AC_burnBWin", anyCount) \
    KEY(AC_insCookWin, "AC_insCookWin", anyCount) \
    KEY(AC_doubleBWin, "AC_doubleBWin", anyCount) \
    KEY(AC_cupCakeWin, "AC_cupCakeWin", anyCount) \
    KEY(AC_candyBWin, "AC_candyBWin", anyCount) \
    KEY(AC_playDays, "AC_playDays", anyCount) \
    KEY(AC_trashDishes, "AC_trashDishes", anyCount) \
    KEY(AC_restUnlock, "AC_restUnlock", anyCount) \
    KEY(AC_buyCustomer, "AC_buyCustomer", anyCount) \
    KEY(AC_buyTime, "AC_buyTime", anyCount) \
    KEY(AC_nlcWin, "AC_nlcWin", anyCount) \
    KEY(AC_LevelsWon, "AC_LevelsWon", anyCount) \
    KEY(AC_tipCollect, "AC_tipCollect", anyCount) \
    KEY(AC_Res6C, "AC_hamburger", anyCount) \
    KEY(AC_Res1MD1, "AC_TacoMain", anyCount) \
    KEY(AC_Res1A, "AC_TacoApptizer", anyCount) \
    KEY(AC_Res4AIng, "AC_ChineesApptizer", anyCount) \
    KEY(AC_Res4S, "AC_ChinessSide", anyCount) \
    KEY(AC_Res2AD1, "AC_FishApptizer", anyCount) \
    KEY(AC_Res2S, "AC_FishSide", anyCount) \
    KEY(AC_Res0MD2, "AC_FastFoodMain", anyCount) \
    KEY(AC_Res0A, "AC_FastFoodApptizer", anyCount) \
    KEY(AC_Res7MD2, "AC_ChickenMain", anyCount) \
    KEY(AC_Res7A, "AC_ChickenAptizer", anyCount) \
    KEY(AC_Res5A, "AC_IndianApptizer", anyCount) \
    KEY(AC_Res8MD1, "AC_desertMain", anyCount) \
    KEY(AC_Res8A, "AC_desertAptizer", anyCount) \
    /* Achievements, by id: the tiers collected, whether the next can be, and each tier told to \
       the \
       game centre (by id from 0). */ \
    KEYS(AchievementLevel, NumberedKeys("AchievementLevel", 1, AchievementFigures::count, \
        count(0, AchievementFigures::tiers))) \
    KEYS(A_Collectable, NumberedKeys("A_Collectable", 1, AchievementFigures::count, \
        text(isAchievementState))) \
    KEYS(A_CollectableGC, GridKeys("A_CollectableGC", 0, AchievementFigures::count - 1, "", 1, \
        [](int) { return AchievementFigures::tiers; }, once)) \
    /* Daily challenges: progress, in the order of their kinds */ \
    KEY(C_LevelWinCount, "C_LevelWinCount", anyCount) \
    KEY(C_CollecKeysCount, "C_CollecKeysCount", anyCount) \
    KEY(C_CustomerServed, "C_CustomerServed", anyCount) \
    KEY(C_DishesServed, "C_DishesServed", anyCount) \
    KEY(C_ToppingsServed, "C_ToppingsServed", anyCount) \
    KEYS(C_KFullyUpgrade, NumberedKeys("C_KFullyUpgrade", 0, lastRestaurant, \
        once)) /* By restaurant number. */ \
    KEY(C_Likes, "C_Likes", anyCount) \
    KEY(C_BurnDishes, "C_BurnDishes", anyCount) \
    KEY(C_LossCustomer, "C_LossCustomer", anyCount) \
    KEY(C_UseBooster, "C_UseBooster", anyCount) \
    KEY(C_WatchAd, "C_WatchAd", anyCount) \
    KEY(C_DrinksServed, "C_DrinksServed", anyCount) \
    KEY(C_CollectAchiev, "C_CollectAchiev", anyCount) \
    KEY(C_PauseCount, "C_PauseCount", anyCount) \
    KEY(C_LevelPlayCount, "C_LevelPlayCount", anyCount) \
    /* Daily challenges: amounts needed, by kind 1 to 15 */ \
    KEY(CAN_Levels, "CAN_Levels", neededOf(1)) \
    KEY(CAN_Keys, "CAN_Keys", neededOf(2)) \
    KEY(CAN_Customers, "CAN_Customers", neededOf(3)) \
    KEY(CAN_Dishes, "CAN_Dishes", neededOf(4)) \
    KEY(CAN_Topping, "CAN_Topping", neededOf(5)) \
    KEY(CAN_Kitchen, "CAN_Kitchen", neededOf(6)) \
    KEY(CAN_Likes, "CAN_Likes", neededOf(7)) \
    KEY(CAN_Burn, "CAN_Burn", neededOf(8)) \
    KEY(CAN_LossCustomers, "CAN_LossCustomers", neededOf(9)) \
    KEY(CAN_Boosters, "CAN_Boosters", neededOf(10)) \
    KEY(CAN_WatchAds, "CAN_WatchAds", neededOf(11)) \
    KEY(CAN_Drinks, "CAN_Drinks", neededOf(12)) \
    KEY(CAN_ColllectAchiev, "CAN_ColllectAchiev", neededOf(13)) \
    KEY(CAN_Pause, "CAN_Pause", neededOf(14)) \
    KEY(CAN_LevelPlay, "CAN_LevelPlay", neededOf(15)) \
    /* Daily challenges: the day */ \
    KEY(C_DayCount, "C_DayCount", count(0, ChallengeFigures::days)) \
    KEY(C_CurrrentEndDate, "C_CurrrentEndDate", date(SavedRule::Latest::ChallengeDay)) \
    KEY(C_IsStackWins, "C_IsStackWins", flag) \
    KEYS(ACAccepted, NumberedKeys("ACAccepted", 1, ChallengeFigures::kinds, flag)) /* By kind. */ \
    /* By the challenge's place in the day. */ \
    KEYS(ChalRewardCollected, NumberedKeys("ChalRewardCollected", 0, \
        ChallengeFigures::mostChallenges - 1, flag)) \
    /* Remote switches and rating */ \
    KEY(ShowAdsAtSecondLevel, "ShowAdsAtSecondLevel", yesOrNo) \
    KEY(BuiltInAds, "BuiltInAds", yesOrNo) \
    KEY(CanShowAppOpen, "CanShowAppOpen", once) \
    KEY(CanShowPopupAds, "CanShowPopupAds", once) \
    KEY(CanShowPauseAds, "CanShowPauseAds", once) \
    KEY(CanShowGameLossAds, "CanShowGameLossAds", once) \
    KEY(CanShowGameWinAds, "CanShowGameWinAds", once) \
    KEY(ShowPolicyPopup, "ShowPolicyPopup", yesOrNo) \
    KEY(RateCounter, "RateCounter", count(0, most, 5)) \
    KEY(Rewarded_Rate_Ios, "Rewarded_Rate_Ios", yesOrNo) \
    KEY(VNT_coins, "VNT_coins", count(0, RewardFigures::largestCoins, 200)) \
    KEY(RateUs, "RateUs", flag) \
    KEY(packageURL, "packageURL", anyText) \
    KEY(EmailPageLink, "EmailPageLink", anyText) \
    /* Volumes, in percent */ \
    KEY(MusicLevel, "MusicLevel", countOrMissing(0, 100)) \
    KEY(SoundLevel, "SoundLevel", countOrMissing(0, 100)) \
    /* Cross-promotion: the slot shown next. The rotation starts again past the end of the list. */ \
    KEY(CurrentCustomAd, "CurrentCustomAd", count(1, GameData::mostPromotions + 1, 1))
// clang-format on

/// The rules that belong to the keys below.
struct SavedKeyRules : SavedRules {
    static constexpr int lastRestaurant = GameData::restaurantNumbers - 1;
    static constexpr int lastGlobalLevel = GameData::totalLevels - 1;
    static constexpr int lastTipStep = 25;

    static constexpr SavedRule restaurant = {.kind = SavedRule::Kind::Count,
                                             .least = 0,
                                             .most = lastRestaurant,
                                             .fallback = GameData::FirstRestaurantIndex,
                                             .oneOf = GameData::restaurantUnlockOrder};
    static constexpr SavedRule neededOf(int kind) {
        const auto [least, top] = ChallengeFigures::neededRange(kind);
        return needed(least, top);
    }
    /// The last level of a restaurant by its number; none for one that never opens.
    static constexpr int lastLevelOf(int restaurant) {
        const int position = GameData::positionOf(restaurant);
        return position < 0 ? -1 : GameData::LevelsInRestaurants.at(position) - 1;
    }
    static constexpr int lastDressingOf(int restaurant) {
        constexpr int fourDressings = 7;
        return restaurant == fourDressings ? 4 : 3;
    }
};

struct SharedPreferences : SavedKeyRules {
    using Key = SavedKey;

#define SKILLET_DECLARE_KEY(name, text, ...) static constexpr SavedKey name{text, __VA_ARGS__};
#define SKILLET_DECLARE_KEYS(name, ...) static constexpr auto name = __VA_ARGS__;
    SKILLET_SAVED_KEYS(SKILLET_DECLARE_KEY, SKILLET_DECLARE_KEYS)
#undef SKILLET_DECLARE_KEY
#undef SKILLET_DECLARE_KEYS

    /// `level` counts from 0 within the restaurant of that number.
    static FormedKey levelState(int restaurant, int level) {
        return levelStates.at(restaurant, level);
    }
    /// It goes by the restaurant's position, not by its number.
    static FormedKey kitchenUpgrade(itemNameInCode code, int position) {
        return KitchenUpgrade.at(code, position);
    }
    static FormedKey keyCollected(int globalLevel) {
        return isKeyCollected.at(globalLevel);
    }
    static FormedKey keyAnimated(int globalLevel) {
        return isKeyAnimated.at(globalLevel);
    }
    static FormedKey levelTimeScore(int globalLevel) {
        return LevelTimeScore.at(globalLevel);
    }
    /// Holds how many the player owns.
    static constexpr const SavedKey& booster(Booster kind) {
        return BoosterCount.at(static_cast<std::size_t>(kind));
    }
};

} // namespace skillet
