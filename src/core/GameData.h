/// The game's fixed tables, the prices and times of the restaurant being played, and the definition
/// of the level being played. The first instance outlives scenes; the static members work without
/// one.
///
/// A restaurant has a *number* (0 to 8, of which 3 never opens) and a *position* in the unlock
/// order (0 to 7). A *level* counts from 0 within its restaurant, a *global level* through all of
/// them.
#pragma once

#include "core/Booster.h"
#include "core/data/MegaGameData.h"
#include "engine/Engine.h"

#include <array>

namespace skillet {

class GameData : public Component {
public:
    static constexpr int restaurantNumbers = 9;
    static constexpr int restaurantPositions = 8;
    using ByNumber = std::array<int, restaurantNumbers>;
    using ByPosition = std::array<int, restaurantPositions>;

    // clang-format off
    static constexpr ByPosition restaurantUnlockOrder{ 6,  1,  8,   0,   5,   7,   4,   2};
    static constexpr ByPosition LevelsInRestaurants  {15, 30, 30,  40,  40,  25,  25,  25};
    /// Running totals, which are also the keys that open the next restaurant.
    static constexpr ByPosition LevelsNumByRes       {15, 45, 75, 115, 155, 180, 205, 230};

    // The level from which an item is in play.     0   1   2   3   4   5   6   7   8
    static constexpr ByNumber AunlockLevel        { 7,  4,  2,  2,  2,  2,  2,  2, 11};
    static constexpr ByNumber MD1unlockLevel      { 0,  0,  0,  0,  0,  5,  0,  0,  0};
    static constexpr ByNumber AD1unlockLevel      { 7,  4, 11, 11, 11,  2, 11, 11, 11};
    static constexpr ByNumber MD2unlockLevel      { 2, 11, 15, 15, 15, 15,  3, 15,  8};
    static constexpr ByNumber AD2unlockLevel      {17,  8, 17, 17, 17, 10, 17, 17, 24};
    static constexpr ByNumber MD3unlockLevel      {11, 15, 15, 15, 15, 30,  2, 15, 15};
    static constexpr ByNumber AD3unlockLevel      {24, 17, 17, 17, 17, 25, 17, 17, 17};
    static constexpr ByNumber MD4unlockLevel      { 0,  0,  0,  0,  0,  0,  7,  0,  0};
    static constexpr ByNumber SideOrderUnlockLevel{29, 19, 19, 19, 19, 20, 19, 19, 20};
    // clang-format on
    static constexpr int res6D3UnlockLvl = 2;
    static constexpr int res6D2UnlockLvl = 4;
    static constexpr int res6D4UnlockLvl = 8;
    static constexpr int res6SideOrderUnlockLevel = 13;

    /// The number of the first restaurant.
    static constexpr int FirstRestaurantIndex = restaurantUnlockOrder.front();
    static constexpr int totalLevels = LevelsNumByRes.back();
    static constexpr int maxLives = 5;
    /// A spent life comes back after this many seconds.
    static constexpr float secondsPerLife = 1800;
    /// The level music of a kitchen goes round its tracks over this many level starts.
    static constexpr int startsPerMusicCycle = 9;
    /// The most promotions that a list may name; the rest are left out.
    static constexpr int mostPromotions = 100;

    /// In the order of `Booster`.
    static constexpr std::array<int, boosterKinds> GemsRequiredToBuyBoosters{120, 90,  150, 90, 90,
                                                                             150, 150, 120, 120};
    // The global levels from which the boosters are available.
    static constexpr int ASUnlockLevel = 9;
    static constexpr int CandyBoosterUnlockLevel = 11;
    static constexpr int DCUnlockLevel = 14;
    static constexpr int CCBoosterUnlockLevel = 19;
    static constexpr int FCUnlockLevel = 23;
    static constexpr int BPBoosterUnlockLevel = 35;
    static constexpr float NoOfSecondsToFreezeCustomerPatience = 10;
    static constexpr float NoOfSecondsToStopGameTimer = 20;
    static constexpr int NoOfGemsRequiredToStopTimer = 2;

    /// -1 for a number that is not in the unlock order.
    static constexpr int positionOf(int restaurant) {
        for (int position = 0; position < restaurantPositions; ++position) {
            if (restaurantUnlockOrder.at(position) == restaurant) return position;
        }
        return -1;
    }
    static constexpr int firstGlobalLevel(int position) {
        return position == 0 ? 0 : LevelsNumByRes.at(position - 1);
    }
    static constexpr int globalLevel(int position, int level) {
        return firstGlobalLevel(position) + level;
    }
    /// A level past the last one counts to the last restaurant.
    static constexpr int positionOfGlobalLevel(int global) {
        int position = 0;
        while (position < restaurantPositions - 1 && global >= LevelsNumByRes.at(position))
            ++position;
        return position;
    }
    static constexpr int levelInRestaurant(int global) {
        return global - firstGlobalLevel(positionOfGlobalLevel(global));
    }
    static constexpr int gemPrice(Booster kind) {
        return GemsRequiredToBuyBoosters.at(static_cast<std::size_t>(kind));
    }

    /// The authored data, by number and by position.
    static const Restaurant& restaurant(int number);
    static const Restaurant& restaurantAt(int position);
    /// 0 to 2, as the player has bought it.
    static int upgradeLevel(itemNameInCode code, int position);
    /// How many of the restaurant's first `levels` levels are not locked. One that has no entry yet
    /// counts as open.
    static int countOpenLevels(int restaurant, int levels);

    /// Fills the prices below for the items of that restaurant. The others keep their values.
    static void GetProductPrice(int position);
    /// The same for the preparation times.
    static void GetCookingTime(int position);
    /// Both, for the first restaurant.
    static void SetValuesAtStart();

    // Seconds.
    static inline float& MainPreprTime = perRun(0.f);
    static inline float& AptzrPrepTime = perRun(0.f);
    static inline float& SidePreprTime = perRun(0.f);
    static inline float& DrinkPrepTime = perRun(0.f);
    // Coins.
    static inline int& MainProductPrice = perRun(0);
    static inline int& MainIProductPrice = perRun(0);
    static inline int& MainD1ProductPrice = perRun(0);
    static inline int& MainD2ProductPrice = perRun(0);
    static inline int& MainD3ProductPrice = perRun(0);
    static inline int& MainD4ProductPrice = perRun(0);
    static inline int& AptzProductPrice = perRun(0);
    static inline int& AptzD1ProductPrice = perRun(0);
    static inline int& AptzD2ProductPrice = perRun(0);
    static inline int& AptzD3ProductPrice = perRun(0);
    static inline int& SideProductPrice = perRun(0);
    static inline int& DrinkProductPrice = perRun(0);

    // The level being played, as the generator wrote it.
    using Texts = std::vector<std::string>;
    /// For each customer, the codes of the items joined by commas.
    static inline Texts& customersOrder = perRun<Texts>();
    /// The same for the customers that the player can buy.
    static inline Texts& outOfCustomersOrder = perRun<Texts>();
    /// "coins", "likes" or "dishes".
    static inline std::string& MainTarget = perRun<std::string>();
    /// "burn", "trash" or "nlc". A level without a condition leaves the last one here.
    static inline std::string& SecondaryTarget = perRun<std::string>();
    /// The main target, then the condition if there is one.
    static inline Texts& TargetType = perRun<Texts>();
    static inline int& coins = perRun(0);
    static inline int& likes = perRun(0);
    static inline int& dishes = perRun(0);
    /// "time" or "customers".
    static inline std::string& limitType = perRun<std::string>();
    static inline int& limit = perRun(0);
    static inline std::array<int, 3>& StarsScore = perRun<std::array<int, 3>>();
    static inline int& RequiredStarsForMedal = perRun(0);
    static inline int& customerPatience = perRun(0);
    /// Levels won without their key during this run.
    static inline std::vector<int>& MissingMedalLevels = perRun<std::vector<int>>();

    static inline Ref<GameData>& instance = perRun<Ref<GameData>>();

    /// By position. Unless content names the folders, they are those of data/restaurants.
    std::vector<const MegaGameData*> RestaurantDatas;
    /// Gathered from the restaurants at creation.
    ItemUnlockHelper ItemsUnlockHelper;

    void describe(Fields& fields) override;
    void check() const override;

private:
    void onCreate() override;
    void onFirstFrame() override;
};

} // namespace skillet
