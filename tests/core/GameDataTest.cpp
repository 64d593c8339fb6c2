/*
 * Checks how levels are numbered across the restaurants and how the lookups of GameData combine a
 * restaurant's authored values with the upgrade levels in the save. A lookup returns nothing to
 * the tests: it leaves its results in static fields that all kitchens share, and the tests read
 * them there. What one lookup wrote stays until another overwrites it, so the order of the calls
 * and the values set beforehand are part of each check.
 */
#include "core/GameData.h"
#include "core/SharedPreferences.h"
#include "support/GameTest.h"

namespace skillet {
namespace {

using GameDataTest = GameTest;

// Takes the expected value from the restaurant's own data, so new prices or times do not break the
// tests. The kitchen must have the item and the item the effect, as both results are dereferenced
// unchecked.
int authored(int position, ItemCode code, UpgradeEffect type, int level) {
    return GameData::restaurantAt(position).kitchenUpgrades.find(code)->effect(type)->Levels.at(
        level);
}

TEST(LevelNumbering, RunsThroughTheRestaurantsWithoutGapsOrOverlaps) {
    // Never reset between restaurants, so the first level of each one must follow directly on the
    // last of the one before.
    int global = 0;
    for (int position = 0; position < GameData::restaurantPositions; ++position) {
        for (int level = 0; level < GameData::LevelsInRestaurants.at(position); ++level, ++global) {
            ASSERT_EQ(GameData::globalLevel(position, level), global);
            ASSERT_EQ(GameData::positionOfGlobalLevel(global), position);
            ASSERT_EQ(GameData::levelInRestaurant(global), level);
        }
    }
    EXPECT_EQ(global, GameData::totalLevels);
}

TEST_F(GameDataTest, UpgradesGoByPositionAndOtherKitchensItemsKeepTheirValues) {
    launch(
        {.saved = {{"KitchenUpgradeMB0", 2}, {"KitchenUpgradeMB6", 1}, {"KitchenUpgradeS3", 1}}});
    // Position 3 goes first: its side price must still stand after the lookups for position 0. The
    // saved level 1 of MB at position 6 must not reach position 0, whose own level is 2.
    GameData::GetProductPrice(3);
    GameData::GetProductPrice(0);
    GameData::GetCookingTime(0);
    EXPECT_EQ(GameData::MainPreprTime, authored(0, ItemCode::MB, UpgradeEffect::workTime, 2));
    EXPECT_EQ(GameData::MainD3ProductPrice, authored(0, ItemCode::MD3, UpgradeEffect::price, 0));
    EXPECT_EQ(GameData::SideProductPrice, authored(3, ItemCode::S, UpgradeEffect::price, 1));
}

TEST_F(GameDataTest, ALookupStopsAtAnImpossibleUpgradeLevel) {
    launch();
    // A save cannot bring it, as the launch keeps upgrades within their levels.
    prefs().setInt(SharedPreferences::kitchenUpgrade(ItemCode::MD1, 1), 3);
    // A mark that no price has. The price of M is written before the lookup meets level 3 of MD1,
    // and the mark shows that it went no further.
    GameData::DrinkProductPrice = -1;
    GameData::GetProductPrice(1);
    EXPECT_EQ(GameData::MainProductPrice, authored(1, ItemCode::M, UpgradeEffect::price, 0));
    EXPECT_EQ(GameData::DrinkProductPrice, -1);
}

TEST_F(GameDataTest, EveryShippedKitchenAnswersItsLookupsToTheEnd) {
    launch();
    for (int position = 0; position < GameData::restaurantPositions; ++position) {
        const std::array lastPrices{&GameData::MainD3ProductPrice, &GameData::AptzD2ProductPrice,
                                    &GameData::SideProductPrice, &GameData::AptzD3ProductPrice,
                                    &GameData::MainIProductPrice};
        // Positions from 4 on share the last entry. The field is zeroed because the value of the
        // kitchen before would otherwise pass for this one's.
        int& lastPrice = *lastPrices.at(std::min(position, 4));
        lastPrice = 0;
        GameData::DrinkPrepTime = 0;
        GameData::GetProductPrice(position);
        GameData::GetCookingTime(position);
        EXPECT_GT(lastPrice, 0) << position;
        EXPECT_GT(GameData::DrinkPrepTime, 0) << position;

        const Restaurant& restaurant = GameData::restaurantAt(position);
        EXPECT_EQ(
            prefs().getString(SharedPreferences::restaurantName.at(restaurant.restaurantNumber)),
            restaurant.restaurantName);
    }
}

TEST_F(GameDataTest, TheFirstInstanceOutlivesASecondVisitToTheTitle) {
    launch();
    // Taken before the title opens again and tested after it, so the object itself has to survive
    // and not just some instance.
    const Ref<GameData> first = GameData::instance;
    game->openScene(titleScene);
    ASSERT_TRUE(first);
    EXPECT_EQ(GameData::instance.get(), first.get());
    EXPECT_EQ(Scene::findComponents<GameData>().size(), 1U);
}

} // namespace
} // namespace skillet
