/// The keys of the preference store. A key's text is what saved games hold, so it never changes,
/// even where it differs from the name or is misspelt.
///
///     prefs().increment(SharedPreferences::coinsCount, 50);
///     prefs().getInt(SharedPreferences::levelState(restaurant, level));
#pragma once

#include "core/Booster.h"
#include "core/ItemCode.h"

#include <array>
#include <string>
#include <string_view>

namespace skillet {

struct SharedPreferences {
    using Key = std::string_view;
    template <std::size_t Count> using KeyList = std::array<Key, Count>;

    // First launch and navigation
    /// Reads as set while it is missing.
    static constexpr Key FirstTimePlay = "1stTimePlay";
    static constexpr Key DirectedGamePlay = "DirectedGamePlay";
    static constexpr Key isStoryFinished = "isStoryFinished";
    static constexpr Key FromMainMenu = "FromMainMenu";
    static constexpr Key FirstLevelCounter = "FirstLevelCounter";
    static constexpr Key RestLevelsInitiallyLocked = "RestLevelsInitiallyLocked";
    static constexpr Key PolicyPopupApear = "PolicyPopupApear";
    static constexpr Key CurrentScene = "CurrentScene";
    static constexpr Key upgradeFrom = "upgradeFrom";

    // Tutorials
    static constexpr Key FirstTimeOnLevelScreen = "FirstTimeOnLevelScreen";
    static constexpr Key canShowWelcomeMessage = "canShowWelcomeMessage";
    static constexpr Key CanShowFirstMedalMissingTutorial = "CanShowFirstMedalMissingTutorial";
    static constexpr Key MedalImportanceTut = "MedalImportanceTut";
    static constexpr Key canShowMedalTutorial = "canShowMedalTutorial";
    static constexpr Key isUpgradeTutCompleted = "isUpgradeTutCompleted";
    static constexpr Key canShowLifeTutorial = "canShowLifeTutorial";
    static constexpr Key isPauseTutCompleted = "isPauseTutCompleted";
    static constexpr Key AchievementTutorial = "AchievementTutorial";
    static constexpr Key FirstDishBurned = "FirstDishBurned";
    static constexpr Key isLikesTutCompleted = "isLikesTutCompleted";
    static constexpr Key CanShowChallengeTut = "CanShowChallengeTut";
    /// By the number of the tip on the map.
    static constexpr KeyList<36> TutLevelScreen{
        "TutLevelScreen0",  "TutLevelScreen1",  "TutLevelScreen2",  "TutLevelScreen3",
        "TutLevelScreen4",  "TutLevelScreen5",  "TutLevelScreen6",  "TutLevelScreen7",
        "TutLevelScreen8",  "TutLevelScreen9",  "TutLevelScreen10", "TutLevelScreen11",
        "TutLevelScreen12", "TutLevelScreen13", "TutLevelScreen14", "TutLevelScreen15",
        "TutLevelScreen16", "TutLevelScreen17", "TutLevelScreen18", "TutLevelScreen19",
        "TutLevelScreen20", "TutLevelScreen21", "TutLevelScreen22", "TutLevelScreen23",
        "TutLevelScreen24", "TutLevelScreen25", "TutLevelScreen26", "TutLevelScreen27",
        "TutLevelScreen28", "TutLevelScreen29", "TutLevelScreen30", "TutLevelScreen31",
        "TutLevelScreen32", "TutLevelScreen33", "TutLevelScreen34", "TutLevelScreen35"};

    // Tutorials: prefixes of a step number
    static constexpr Key TutRes00 = "TutRes00_";
    static constexpr Key TutRes01 = "TutRes01_";
    static constexpr Key TutRes02 = "TutRes02_";
    static constexpr Key TutRes04 = "TutRes04_";
    static constexpr Key TutRes05 = "TutRes05_";
    static constexpr Key TutRes06 = "TutRes06_0";
    static constexpr Key TutRes07 = "TutRes07_";
    static constexpr Key TutRes08 = "TutRes08_";
    /// Prefix of a restaurant number.
    static constexpr Key isResTutorialCompleted = "isResTutorialCompleted";

    // Progression
    static constexpr Key Keys = "Keys";
    static constexpr Key HighestLevelUnlocked = "HighestUnlockedLevel";
    static constexpr Key latestUnlockedRestaurant = "latestUnlockedRestaurant";
    static constexpr Key NewResUnlocked = "canUnlockNewRes";
    static constexpr Key HasGameEnded = "HasGameEnded";
    static constexpr Key EndGamePopupDisplayed = "EndGamePopupDisplayed";
    static constexpr Key LastWonLevel = "LastWonLevel";
    static constexpr Key MissingMedalLevel = "MissingMedalLevel";
    static constexpr Key FindKeyPressed = "FindKeyPressed";
    static constexpr Key RecipeAwailableToView = "RecipeAwailableToView";
    static constexpr Key IsKitchenFullyUpgraded = "FullKitUpR";
    /// By restaurant number.
    static constexpr KeyList<9> restaurantName{"res0Name", "res1Name", "res2Name",
                                               "res3Name", "res4Name", "res5Name",
                                               "res6Name", "res7Name", "res8Name"};

    // Progression: prefixes, for the functions below
    static constexpr Key isKeyCollected = "isKeyCollected";
    static constexpr Key isKeyAnimated = "isKeyAnimated";
    static constexpr Key LevelTimeScore = "LevelTimeScore";
    static constexpr Key KitchenUpgrade = "KitchenUpgrade";
    /// By restaurant number.
    static constexpr KeyList<9> resLevelsState{"r0l", "r1l", "r2l", "r3l", "r4l",
                                               "r5l", "r6l", "r7l", "r8l"};

    // Balances and boosters
    static constexpr Key coinsCount = "coinsCount";
    static constexpr Key diamondsCount = "diamondsCount";
    static constexpr Key isAutoServeSelected = "isAutoServeSelected";
    static constexpr Key isBurnResistSelected = "isBurnResistSelected";
    static constexpr Key isFastCookingSelected = "isFastCookingSelected";
    static constexpr Key isDoubleProfitSelected = "isDoubleProfitSelected";
    static constexpr Key isCupCakeSelected = "isCupCakeSelected";
    static constexpr Key isCandiesSelected = "isCandiesSelected";
    /// The boosters, by their names in `Booster`, that were chosen between levels and are paid for
    /// but not yet used, joined by ",".
    static constexpr Key BoostersAwaitingLevel = "BoostersAwaitingLevel";
    /// In the order of `Booster`.
    static constexpr KeyList<9> BoosterCount{"BurnProofCount", "FastCookCount", "DoubleCreditCount",
                                             "CandyCount",     "CupCakeCount",  "TimeCount",
                                             "CustomerCount",  "AutoServe",     "SecondChance"};

    // Lives
    static constexpr Key Lifes = "Lifes";
    /// 1 once the lives of the first launch were given.
    static constexpr Key Lauched = "Lauched";
    static constexpr Key RestLifeTimer = "RestLifeTimer";
    /// The tip about lives has been called for.
    static constexpr Key NotAgainEver = "NotAgainEver";
    static constexpr Key isUnlimitedLifeActive = "isUnlimitedLifeActive";
    static constexpr Key TimeTillLifeActive = "TimeTillLifeActive";
    static constexpr Key NoOfSecondsForLife = "NoOfSecondsForLife";
    static constexpr Key DateOfExit = "DateOfExit";

    // The running level
    static constexpr Key isgameOver = "isgameOver";
    static constexpr Key isGameCompleted = "isGameCompleted";
    static constexpr Key isPatienceFreezed = "isPatienceFreezed";
    static constexpr Key isPatienceFilled = "isPatienceFilled";
    static constexpr Key isTimerStopped = "isTimerStopped";
    static constexpr Key OutOfCustomersPurchased = "OutOfCustomersPurchased";
    static constexpr Key LikesFromCustomers = "LikesFromCustomers";
    static constexpr Key TrashedDishes = "TrashedDishes";
    static constexpr Key BurnedDishes = "BurnedDishes";
    static constexpr Key SoldDishes = "SoldDishes";
    static constexpr Key NoOfRemainingCustomers = "NoOfRemainingCustomers";
    static constexpr Key ActiveDishID = "ActiveDishID";
    static constexpr Key ActiveStoveID = "ActiveStoveID";
    static constexpr Key gameLoosCounter = "gameLoosCounter";
    static constexpr Key GameOverCounter = "GameOverCounter";
    static constexpr Key LastCustomers = "LastCustomers";
    /// Prefix of a restaurant position.
    static constexpr Key soundCounter = "soundCounter";
    /// By seat.
    static constexpr KeyList<4> isCoinsCollected{"FirstCoinsCollected", "SecondCoinsCollected",
                                                 "ThirdCoinsCollected", "ForthCoinsCollected"};
    /// By seat.
    static constexpr KeyList<4> isCustomerLeaving{"FirstCustomerLeaving", "SecondCustomerLeaving",
                                                  "ThirdCustomerLeaving", "ForthCustomerLeaving"};

    // Items served or shown for the first time
    static constexpr Key isFirstRes5D2TopingServed = "isRes5D2TopingServed";
    static constexpr Key isFirstRes5D3TopingServed = "isRes5D3TopingServed";
    static constexpr Key isFirstRes5D4TopingServed = "isRes5D4TopingServed";
    static constexpr Key isFirstRes5SideOrderServed = "isFirstRes5SideOrderServed";
    static constexpr Key isFirstAppatizerServed = "isAppatizerServed";
    static constexpr Key isFirstMD1TopingServed = "isMD1TopingServed";
    static constexpr Key isFirstAD1TopingServed = "isAD1TopingServed";
    static constexpr Key isFirstAD2TopingServed = "isAD2TopingServed";
    static constexpr Key isFirstMD2TopingServed = "isMD2TopingServed";
    static constexpr Key isFirstSideOrderServed = "isFirstSideOrderServed";
    /// Prefix of a restaurant number.
    static constexpr Key isStopedForRes = "isStopedForRes";
    /// By restaurant number.
    static constexpr KeyList<9> EnabledIngrediantsOnRestaurant{
        "r0IngreDiant2Enabled", "r1IngreDiant2Enabled", "r2IngreDiant2Enabled",
        "r3IngreDiant2Enabled", "r4IngreDiant2Enabled", "r5IngreDiant2Enabled",
        "r6IngreDiant2Enabled", "r7IngreDiant2Enabled", "r8IngreDiant2Enabled"};
    /// By restaurant number.
    static constexpr KeyList<9> EnabledSideOrdersOnRestaurant{
        "r0SideOrderEnabled", "r1SideOrderEnabled", "r2SideOrderEnabled",
        "r3SideOrderEnabled", "r4SideOrderEnabled", "r5SideOrderEnabled",
        "r6SideOrderEnabled", "r7SideOrderEnabled", "r8SideOrderEnabled"};
    /// By restaurant number and dressing. Only restaurant 7 has a fourth.
    static constexpr std::array<KeyList<4>, 9> EnabledItemsOnRestaurant{{
        {"r0Dressing1Enabled", "r0Dressing2Enabled", "r0Dressing3Enabled", ""},
        {"r1Dressing1Enabled", "r1Dressing2Enabled", "r1Dressing3Enabled", ""},
        {"r2Dressing1Enabled", "r2Dressing2Enabled", "r2Dressing3Enabled", ""},
        {"r3Dressing1Enabled", "r3Dressing2Enabled", "r3Dressing3Enabled", ""},
        {"r4Dressing1Enabled", "r4Dressing2Enabled", "r4Dressing3Enabled", ""},
        {"r5Dressing1Enabled", "r5Dressing2Enabled", "r5Dressing3Enabled", ""},
        {"r6Dressing1Enabled", "r6Dressing2Enabled", "r6Dressing3Enabled", ""},
        {"r7Dressing1Enabled", "r7Dressing2Enabled", "r7Dressing3Enabled", "r7Dressing4Enabled"},
        {"r8Dressing1Enabled", "r8Dressing2Enabled", "r8Dressing3Enabled", ""},
    }};

    // Station capacities, by restaurant number
    /// Columns 0 and 1 count the main and the entree plates. A missing entry means 1.
    static constexpr std::array<KeyList<4>, 9> mainIngredientsMaxCounts{{
        {"r0mainIng1", "r0mainIng2", "r0mainIng3", "r0mainIng4"},
        {"r1mainIng1", "r1mainIng2", "r1mainIng3", "r1mainIng4"},
        {"r2mainIng1", "r2mainIng2", "r2mainIng3", "r2mainIng4"},
        {"r3mainIng1", "r3mainIng2", "r3mainIng3", "r3mainIng4"},
        {"r4mainIng1", "r4mainIng2", "r4mainIng3", "r4mainIng4"},
        {"r5mainIng1", "r5mainIng2", "r5mainIng3", "r5mainIng4"},
        {"r6mainIng1", "r6mainIng2", "r6mainIng3", "r6mainIng4"},
        {"r7mainIng1", "r7mainIng2", "r7mainIng3", "r7mainIng4"},
        {"r8mainIng1", "r8mainIng2", "r8mainIng3", "r8mainIng4"},
    }};
    /// Side orders.
    static constexpr std::array<KeyList<1>, 9> NewSideOrderMaxCounts{{
        {"r0sideOrder_new"},
        {"r1sideOrder_new"},
        {"r2sideOrder_new"},
        {"r3sideOrder_new"},
        {"r4sideOrder_new"},
        {"r5sideOrder_new"},
        {"r6sideOrder_new"},
        {"r7sideOrder_new"},
        {"r8sideOrder_new"},
    }};
    /// Drinks.
    static constexpr std::array<KeyList<1>, 9> drinksMaxCounts{{
        {"r0drink"},
        {"r1drink"},
        {"r2drink"},
        {"r3drink"},
        {"r4drink"},
        {"r5drink"},
        {"r6drink"},
        {"r7drink"},
        {"r8drink"},
    }};

    // Days and daily rewards
    static constexpr Key DateForClaimReward = "DateForClaimReward";
    static constexpr Key DateForNextReward = "DateForNextReward";
    static constexpr Key CurrentPlayDayDate = "CurrentPlayDayDate";
    static constexpr Key NextPlayDayDate = "NextPlayDayDate";
    static constexpr Key CanReciveDailyReward = "CanReciveDailyReward";
    static constexpr Key DailyRewardCounter = "DailyRewardCounter";
    static constexpr Key CanGiveReturnerReward = "CanGiveReturnerReward";
    static constexpr Key resetRelaxCornerCounter = "resetRelaxCornerCounter";
    /// 1 from the start of a new day until the map has shown that day's popups.
    static constexpr Key newday = "newday";
    /// Counts visits to the title since the third level was won.
    static constexpr Key qq = "qq";

    // Rewarded videos
    static constexpr Key RewardType = "RewardType";
    static constexpr Key CanShowDRpopup = "CanShowDRpopup";
    static constexpr Key CanDoubleReward = "CanDoubleReward";

    // Achievement counters, in the order of their ids
    static constexpr Key AC_ServdCust = "AC_ServdCust";
    static constexpr Key AC_ServdDrnk = "AC_ServdDrnk";
    static constexpr Key AC_ServdDishs = "AC_ServdDishs";
    static constexpr Key AC_ErndCoins = "AC_ErndCoins";
    static constexpr Key AC_ErndTip = "AC_ErndTip";
    static constexpr Key AC_DishsBurn = "AC_DishsBurn";
    static constexpr Key AC_LossCust = "AC_LossCust";
    static constexpr Key AC_kitchenUp = "AC_kitchenUp";
    static constexpr Key AC_threeStar = "AC_threeStar";
    static constexpr Key AC_twoStar = "AC_twoStar";
    static constexpr Key AC_likeCustomers = "AC_likeCustomers";
    static constexpr Key AC_burnBWin = "AC_burnBWin";
    static constexpr Key AC_insCookWin = "AC_insCookWin";
    static constexpr Key AC_doubleBWin = "AC_doubleBWin";
    static constexpr Key AC_cupCakeWin = "AC_cupCakeWin";
    static constexpr Key AC_candyBWin = "AC_candyBWin";
    static constexpr Key AC_playDays = "AC_playDays";
    static constexpr Key AC_trashDishes = "AC_trashDishes";
    static constexpr Key AC_restUnlock = "AC_restUnlock";
    static constexpr Key AC_buyCustomer = "AC_buyCustomer";
    static constexpr Key AC_buyTime = "AC_buyTime";
    static constexpr Key AC_nlcWin = "AC_nlcWin";
    static constexpr Key AC_LevelsWon = "AC_LevelsWon";
    static constexpr Key AC_tipCollect = "AC_tipCollect";
    static constexpr Key AC_Res6C = "AC_hamburger";
    static constexpr Key AC_Res1MD1 = "AC_TacoMain";
    static constexpr Key AC_Res1A = "AC_TacoApptizer";
    static constexpr Key AC_Res4AIng = "AC_ChineesApptizer";
    static constexpr Key AC_Res4S = "AC_ChinessSide";
    static constexpr Key AC_Res2AD1 = "AC_FishApptizer";
    static constexpr Key AC_Res2S = "AC_FishSide";
    static constexpr Key AC_Res0MD2 = "AC_FastFoodMain";
    static constexpr Key AC_Res0A = "AC_FastFoodApptizer";
    static constexpr Key AC_Res7MD2 = "AC_ChickenMain";
    static constexpr Key AC_Res7A = "AC_ChickenAptizer";
    static constexpr Key AC_Res5MD2 = "AC_IndianMain";
    static constexpr Key AC_Res5A = "AC_IndianApptizer";
    static constexpr Key AC_Res8MD1 = "AC_desertMain";
    static constexpr Key AC_Res8A = "AC_desertAptizer";

    // Achievements: prefixes of an id
    static constexpr Key AchievementLevel = "AchievementLevel";
    static constexpr Key A_Collectable = "A_Collectable";
    static constexpr Key A_CollectableGC = "A_CollectableGC";

    // Daily challenges: progress, in the order of their kinds
    static constexpr Key C_LevelWinCount = "C_LevelWinCount";
    static constexpr Key C_CollecKeysCount = "C_CollecKeysCount";
    static constexpr Key C_CustomerServed = "C_CustomerServed";
    static constexpr Key C_DishesServed = "C_DishesServed";
    static constexpr Key C_ToppingsServed = "C_ToppingsServed";
    /// Prefix of a restaurant number.
    static constexpr Key C_KFullyUpgrade = "C_KFullyUpgrade";
    static constexpr Key C_Likes = "C_Likes";
    static constexpr Key C_BurnDishes = "C_BurnDishes";
    static constexpr Key C_LossCustomer = "C_LossCustomer";
    static constexpr Key C_UseBooster = "C_UseBooster";
    static constexpr Key C_WatchAd = "C_WatchAd";
    static constexpr Key C_DrinksServed = "C_DrinksServed";
    static constexpr Key C_CollectAchiev = "C_CollectAchiev";
    static constexpr Key C_PauseCount = "C_PauseCount";
    static constexpr Key C_LevelPlayCount = "C_LevelPlayCount";
    static constexpr Key C_IosRate = "C_IosRate";
    static constexpr Key C_LikePage = "C_LikePage";

    // Daily challenges: amounts needed, in the same order
    static constexpr Key CAN_Levels = "CAN_Levels";
    static constexpr Key CAN_Keys = "CAN_Keys";
    static constexpr Key CAN_Customers = "CAN_Customers";
    static constexpr Key CAN_Dishes = "CAN_Dishes";
    static constexpr Key CAN_Topping = "CAN_Topping";
    static constexpr Key CAN_Kitchen = "CAN_Kitchen";
    static constexpr Key CAN_Likes = "CAN_Likes";
    static constexpr Key CAN_Burn = "CAN_Burn";
    static constexpr Key CAN_LossCustomers = "CAN_LossCustomers";
    static constexpr Key CAN_Boosters = "CAN_Boosters";
    static constexpr Key CAN_WatchAds = "CAN_WatchAds";
    static constexpr Key CAN_Drinks = "CAN_Drinks";
    static constexpr Key CAN_ColllectAchiev = "CAN_ColllectAchiev";
    static constexpr Key CAN_Pause = "CAN_Pause";
    static constexpr Key CAN_LevelPlay = "CAN_LevelPlay";

    // Daily challenges: the day
    static constexpr Key C_DayCount = "C_DayCount";
    static constexpr Key C_CurrrentEndDate = "C_CurrrentEndDate";
    static constexpr Key C_IsStackWins = "C_IsStackWins";
    /// Prefix of a challenge kind.
    static constexpr Key ACAccepted = "ACAccepted";
    /// Prefix of a challenge's place in the day.
    static constexpr Key ChalRewardCollected = "ChalRewardCollected";

    // Remote switches and rating
    static constexpr Key ShowAdsAtSecondLevel = "ShowAdsAtSecondLevel";
    static constexpr Key CanShowAppOpen = "CanShowAppOpen";
    static constexpr Key CanShowPopupAds = "CanShowPopupAds";
    static constexpr Key CanShowPauseAds = "CanShowPauseAds";
    static constexpr Key CanShowGameLossAds = "CanShowGameLossAds";
    static constexpr Key CanShowGameWinAds = "CanShowGameWinAds";
    static constexpr Key ShowPolicyPopup = "ShowPolicyPopup";
    static constexpr Key RateCounter = "RateCounter";
    static constexpr Key Rewarded_Rate_Ios = "Rewarded_Rate_Ios";
    static constexpr Key VNT_coins = "VNT_coins";
    static constexpr Key RateUs = "RateUs";
    static constexpr Key packageURL = "packageURL";
    static constexpr Key EmailPageLink = "EmailPageLink";

    // Volumes, in percent
    static constexpr Key MusicLevel = "MusicLevel";
    static constexpr Key SoundLevel = "SoundLevel";

    // Cross-promotion
    static constexpr Key CurrentCustomAd = "CurrentCustomAd";

    /// The prefix followed by the number.
    static std::string indexed(Key prefix, int number);
    /// Holds -1 while the level is locked, then the number of wins. `level` counts from 0 within
    /// the restaurant of that number.
    static std::string levelState(int restaurant, int level);
    /// Holds 0 to 2. It goes by the restaurant's position, not by its number.
    static std::string kitchenUpgrade(itemNameInCode code, int position);
    static std::string keyCollected(int globalLevel);
    static std::string keyAnimated(int globalLevel);
    static std::string levelTimeScore(int globalLevel);
    /// Holds how many the player owns.
    static constexpr Key booster(Booster kind) {
        return BoosterCount.at(static_cast<std::size_t>(kind));
    }
};

} // namespace skillet
