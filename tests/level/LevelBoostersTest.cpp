/*
 * Plays levels with boosters in stock and checks what they change in customer patience, the clock,
 * the saved counts and the icons on screen. A test puts the stock into the saved preferences as
 * the level starts, taps a button, lets game time run, and then reads the customer, the labels or
 * the preferences. Patience is read from a customer who is already seated, so those tests wait for
 * one first. The last two tests cover the flags that boosters keep in the preferences, which must
 * neither leak into a later level nor be cleared by a level that did not set them.
 */
#include "core/GameData.h"
#include "core/SharedPreferences.h"
#include "support/LevelTest.h"

namespace skillet {
namespace {

class LevelBoostersTest : public LevelTest {
protected:
    // Two of each booster let a test see the count fall to 1 or 0. Five diamonds pay for two
    // freezes at two diamonds each and leave one, too few for a third.
    void playWithStock() {
        play(coinsInTime, {{"HighestUnlockedLevel", GameData::CCBoosterUnlockLevel},
                           {"CandyCount", 2},
                           {"CupCakeCount", 2},
                           {"diamondsCount", 5}});
    }
};

TEST_F(LevelBoostersTest, ButtonsAppearAsTheirBoostersUnlock) {
    play({6, 10});
    EXPECT_FALSE(game->see("Boosters/Candies"));
    play({6, 11});
    EXPECT_TRUE(game->canTap("Boosters/Candies"));
    EXPECT_FALSE(game->see("Boosters/Cupcake"));
}

TEST_F(LevelBoostersTest, CandiesRainAndHoldPatienceForTenSeconds) {
    playWithStock();
    const Ref<CustomerController> customer = awaitSeatedCustomer();
    game->tap("Boosters/Candies");
    // Patience is read right after the tap, so the exact comparison 9.5 seconds later proves that
    // nothing drained. The next 1.5 seconds bring the total to 11, past the ten that the candies
    // last.
    const float patience = customer->currentCustomerPatience;
    game->run(9.5f);
    EXPECT_EQ(customer->currentCustomerPatience, patience);
    EXPECT_TRUE(Scene::findWithTag("Candy"));
    EXPECT_EQ(game->textOf("Candies/Count"), "1");
    EXPECT_TRUE(game->see("Boosters/Freeze/Ring"));
    EXPECT_EQ(prefs().getInt(SharedPreferences::AC_candyBWin), 1);

    game->run(1.5f);
    EXPECT_LT(customer->currentCustomerPatience, patience);
    EXPECT_FALSE(Scene::findWithTag("Candy"));
    EXPECT_FALSE(game->see("Boosters/Freeze/Ring"));
    EXPECT_TRUE(game->canTap("Boosters/Candies"));
}

TEST_F(LevelBoostersTest, TheCupcakeComesBackAfterAnEmptyRoomAndRefillsPatience) {
    playWithStock();
    // Nobody is seated at this first tap, yet it uses up a cupcake. The button must still work
    // afterwards, and the two taps take the stock from 2 to 0.
    game->tap("Boosters/Cupcake");
    const Ref<CustomerController> customer = awaitSeatedCustomer();
    game->run(20);
    game->tap("Boosters/Cupcake");
    game->run(0.5f);
    EXPECT_GT(customer->patienceShare(), 0.99f);
    EXPECT_EQ(prefs().getInt(SharedPreferences::booster(Booster::Cupcake)), 0);
    EXPECT_EQ(prefs().getInt(SharedPreferences::AC_cupCakeWin), 2);
}

TEST_F(LevelBoostersTest, AutoServeChosenInThePauseServesOnResumingAndShowsItsIcon) {
    play(coinsInTime, {{"HighestUnlockedLevel", GameData::ASUnlockLevel}, {"AutoServe", 1}});
    GameData::customersOrder.front() = "D";
    awaitSeatedCustomer();
    game->run(10);
    game->tap("TopBar/Pause");
    game->tap("PausePopup/AutoServe/Select");
    EXPECT_EQ(prefs().getInt(SharedPreferences::SoldDishes), 0);
    game->tap("PausePopup/Resume");
    game->run(1);
    EXPECT_EQ(prefs().getInt(SharedPreferences::SoldDishes), 1);

    // Here the choice comes from the saved preferences instead of the pause panel, and the icon
    // must show all the same.
    play(coinsInTime, {{"isAutoServeSelected", "true"}});
    game->run(1);
    EXPECT_TRUE(game->see("InUse/auto_serve"));
}

TEST_F(LevelBoostersTest, EachTimeFreezeStopsTheClockForItsFullTimeAndAddsAsMuch) {
    playWithStock();
    game->run(0.5f);
    game->tap("FreezeTime");
    game->run(10);
    // The second freeze starts ten seconds into the first and runs its own full twenty, so the
    // label still reads frozen 19.9 seconds later. Two freezes add 2 x 20 = 40 seconds to the
    // limit.
    game->tap("FreezeTime");
    game->run(19.9f);
    EXPECT_EQ(game->textOf("Clock/Label"), "Freezed");
    game->run(0.2f);
    EXPECT_EQ(game->textOf("Clock/Label"), std::to_string(GameData::limit + 40));
    EXPECT_FALSE(game->see("Clock/Ring"));

    game->tap("FreezeTime");
    EXPECT_EQ(prefs().getInt(SharedPreferences::diamondsCount), 1);
    EXPECT_FALSE(prefs().isSet(SharedPreferences::isTimerStopped));
}

TEST_F(LevelBoostersTest, TheLevelWaitsWhileThePlayerLooksForGemsToFreezeIt) {
    play(coinsInTime, {{"diamondsCount", 1}});
    game->tap("FreezeTime");
    // Scene time is noted once the tap has opened the offer. It must be the same after five
    // seconds in the store, because the level stays stopped across both popups.
    const float stoppedAt = Time::sinceSceneLoad();
    game->tap("NotEnough/OK");
    game->run(5);
    game->tap("Store/Close");
    EXPECT_EQ(Time::sinceSceneLoad(), stoppedAt);
    game->run(1);
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(LevelBoostersTest, WhatAClosedGameLeftRunningDoesNotReachTheNextLevel) {
    play(coinsInTime, {{"isPatienceFilled", "true"}, {"FirstCustomerLeaving", "true"}});
    game->run(0.5f);
    EXPECT_FALSE(game->see("CoinPile/Coin1"));
    const Ref<CustomerController> customer = awaitSeatedCustomer();
    game->run(1);
    EXPECT_LT(customer->patienceShare(), 1);
}

TEST_F(LevelBoostersTest, AFreezeAndARefillEndWithTheirLevel) {
    playWithStock();
    awaitSeatedCustomer();
    game->tap("FreezeTime");
    game->tap("Boosters/Cupcake");
    // The level ends while both boosters are still active, and a single step must clear both
    // flags.
    MainGameController::gameIsFinished = true;
    game->step();
    EXPECT_FALSE(prefs().isSet(SharedPreferences::isTimerStopped));
    EXPECT_FALSE(prefs().isSet(SharedPreferences::isPatienceFilled));

    // This flag comes from the preferences and not from a booster used in the level, so the end of
    // the level must leave it set.
    play({6, 0}, {{"isTimerStopped", "true"}});
    finish();
    EXPECT_TRUE(prefs().isSet(SharedPreferences::isTimerStopped))
        << "no booster stopped this clock";
}

} // namespace
} // namespace skillet
