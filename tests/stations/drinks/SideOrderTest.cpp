/*
 * Plays the side cooker in each restaurant of the unlock order: a tap starts a batch, the clock is
 * run past the cooking time, and the dishes that can then be served are counted, tapped and sold.
 * The parameterised fixture decides by restaurant whether sides are on the menu, opens the level
 * to suit, and seats a customer who wants one. The tests after it choose their own restaurants and
 * levels. The free helpers look into the running scene on each call, so a level must be open
 * before they are used.
 */
#include "stations/drinks/CounterTest.h"
#include "stations/drinks/sides/SideDish.h"
#include "stations/drinks/sides/SideOrderHandler.h"

namespace skillet {
namespace {

constexpr std::string_view cookerPath = "Sides/Open/Cooker/Body";

Ref<SideOrderHandler> cooker() {
    return Scene::find(cookerPath)->get<SideOrderHandler>();
}

std::vector<Ref<SideDish>> readyDishes() {
    // Dishes that are present but not serveable are dropped, so the list shrinks with a serve and
    // grows when a batch is done.
    std::vector<Ref<SideDish>> dishes = Scene::findComponents<SideDish>();
    std::erase_if(dishes, [](const SideDish* dish) { return !dish->isServeable(); });
    return dishes;
}

int dishesOut() {
    return MainGameController::sideOrderInfo.front().CurrentCount;
}

class SideOrderTest : public CounterTest, public ::testing::WithParamInterface<int> {
protected:
    const int restaurant = GetParam();
    // Restaurants 6 and 1 get false here, and most tests then expect a different result for them.
    const bool sellsSides = !isAmong(restaurant, {6, 1});

    void openStation(const std::string& order, int upgrade = maxUpgradeLevel) {
        open(restaurant, sellsSides ? order : "M,M,M", upgrade);
        // This must come before the next line, which switches the station on by hand so that the
        // same tests can tap the cooker where no sides are sold.
        EXPECT_EQ(cooker()->isRunning(), sellsSides);
        Scene::find("Sides/Open")->setActive(true);
        game->run(1);
    }
    /// Where no side is on the menu the bubble has no icon for one, and it is served all the same.
    void seatSideCustomer() {
        if (sellsSides)
            awaitCustomer("S");
        else
            awaitCustomer("M")->customerOrder.assign(3, "S");
    }
    void cookBatch() {
        game->tap(cookerPath);
        // The margin of a tenth of a second puts the clock just past the end of the batch, so its
        // dishes are ready on return.
        game->run(cooker()->cookingSeconds() + 0.1f);
    }
};

TEST_P(SideOrderTest, ABatchFillsTheCapacityAndAServeFreesOnePlace) {
    openStation("S,S,S", 1);
    // Without sides on the menu the cooking time is 6 seconds in restaurant 6 and 8 in restaurant
    // 1. The checks lie 0.2 seconds before and after that end.
    const float seconds = sellsSides ? GameData::SidePreprTime : restaurant == 6 ? 6.f : 8.f;
    game->tap(cookerPath);
    game->run(seconds - 0.2f);
    EXPECT_TRUE(readyDishes().empty());
    EXPECT_TRUE(game->see("Cooker/Timer/Face"));
    game->run(0.4f);
    ASSERT_EQ(readyDishes().size(), 2U);
    // Upgrade level 1 gives two places and both are full, so the cooker is idle and still takes
    // nothing more.
    EXPECT_TRUE(cooker()->isIdle());
    EXPECT_FALSE(cooker()->canPlace());
    EXPECT_FALSE(game->see("Cooker/Timer/Face"));

    seatSideCustomer();
    ASSERT_TRUE(game->tryTap(readyDishes().front()->object()));
    EXPECT_EQ(sold(), 1);
    if (sellsSides) {
        EXPECT_EQ(MainGameController::totalMoneyMade, GameData::SideProductPrice);
    }
    EXPECT_EQ(readyDishes().size(), 1U);
    // One dish was sold, so this batch has a single free place to fill: 2 - 1 + 1 = 2.
    cookBatch();
    EXPECT_EQ(readyDishes().size(), 2U);
    // Two batches and one sale bring the first counter to 2 in restaurant 4 and the second to 1 in
    // restaurant 2; elsewhere both stay at 0.
    EXPECT_EQ(prefs().getInt(SharedPreferences::AC_Res4S), restaurant == 4 ? 2 : 0);
    EXPECT_EQ(prefs().getInt(SharedPreferences::AC_Res2S), restaurant == 2 ? 1 : 0);
}

TEST_P(SideOrderTest, EveryBoughtPlaceCanBeTappedAndKeepsAnUnwantedDish) {
    openStation("M");
    cookBatch();
    ASSERT_EQ(readyDishes().size(), 3U);
    game->run(2);
    for (const SideDish* dish : readyDishes()) EXPECT_TRUE(game->tryTap(dish->object()));
    // The customers ordered no side, so each tap reaches its dish but leaves it in place.
    EXPECT_EQ(readyDishes().size(), 3U);
}

TEST_P(SideOrderTest, ATapDuringABatchAddsToItUnlessTheCookerIsBusy) {
    openStation("S,S,S", 1);
    cookBatch();
    seatSideCustomer();
    game->tryTap(readyDishes().front()->object());
    game->tap(cookerPath);
    game->tryTap(readyDishes().front()->object());
    game->tap(cookerPath);
    // The count runs 2, 1 after a serve, 2 after a tap, 1 after the next serve. The last tap makes
    // it 2 again, except in restaurants 4 and 8, where the cooker is still busy and refuses it.
    EXPECT_EQ(dishesOut(), isAmong(restaurant, {4, 8}) ? 1 : 2);
}

TEST_P(SideOrderTest, BoostersCookInASecondAndServeEachDishOnce) {
    openStation("S,S,S", 0);
    seatSideCustomer();
    prefs().setFlag(SharedPreferences::isFastCookingSelected);
    MainGameController::Instance->AutoServe = true;
    game->tap(cookerPath);
    EXPECT_FALSE(game->see("Cooker/Timer/Face"));
    EXPECT_TRUE(game->runUntil([] { return sold() > 0 || !readyDishes().empty(); }, 1.1f));
    // In restaurant 7 the finished dish waits for a sweep; in the others it has already been sold
    // by now.
    EXPECT_EQ(sold(), restaurant == 7 ? 0 : 1);

    CustomerController::AutoServeCheck();
    // The second sweep must find nothing left to sell, so the total stays at 1.
    CustomerController::AutoServeCheck();
    EXPECT_EQ(sold(), 1);
    EXPECT_EQ(dishesOut(), 0);
    EXPECT_TRUE(cooker()->canPlace());
}

TEST_P(SideOrderTest, OnlyItsOwnTipLetsAHeedfulCookerWork) {
    openStation("M");
    const bool heedsTips = isAmong(restaurant, {1, 5, 7});
    StagedTip tip(restaurant, 5);
    game->tap(cookerPath);
    EXPECT_EQ(cooker()->isIdle(), heedsTips);

    tip.ShowThisTutorial(11);
    // The first restaurant's tips follow a prefix that ends in 0.
    const SavedKeyRef seen = keyNamed(restaurant == GameData::FirstRestaurantIndex
                                          ? "TutRes06_011"
                                          : fmt::format("TutRes0{}_11", restaurant));
    // Cleared first, so that if it is set below, the tap has set it.
    prefs().setFlag(seen, false);
    game->tap(cookerPath);
    EXPECT_FALSE(cooker()->isIdle());
    EXPECT_EQ(tip.isTutorialActive, !heedsTips);
    EXPECT_EQ(prefs().isSet(seen), heedsTips);
}

TEST_P(SideOrderTest, ActsAtTheStartOrTheEndOfATouch) {
    openStation("M");
    cooker()->onTap();
    // Only in restaurants 2 and 6 does the tap callback itself start the cooker. In the others it
    // is still idle here, and the drag that begins on it and ends elsewhere has to start it.
    EXPECT_EQ(cooker()->isIdle(), !isAmong(restaurant, {2, 6}));
    game->drag(lookAt(cooker()->object())->rect.centre(), {0, 0});
    EXPECT_FALSE(cooker()->isIdle());
}

TEST_P(SideOrderTest, WorksInAReplayOfTheFirstLevelWhereSidesAreOrdered) {
    open(restaurant, "M", 0, 0);
    game->run(1);
    EXPECT_EQ(cooker()->isOpen(), sellsSides);
    EXPECT_EQ(game->canTap(cookerPath), sellsSides);
}

INSTANTIATE_TEST_SUITE_P(Kitchens, SideOrderTest,
                         ::testing::ValuesIn(GameData::restaurantUnlockOrder),
                         ::testing::PrintToStringParamName());

using SideStationTest = CounterTest;

TEST_F(SideStationTest, OneLollyMouldStandsOpenUntilFastCookShutsIt) {
    open(7, "M");
    game->run(1);
    EXPECT_TRUE(game->see("Body/Lolly1") && game->see("Body/Cover2"));
    prefs().setFlag(SharedPreferences::isFastCookingSelected);
    game->step();
    EXPECT_FALSE(game->see("Body/Lolly1"));
}

TEST_F(SideStationTest, TheButterIsPaleUntilThePlayedLevelSellsSides) {
    const int first = GameData::SideOrderUnlockLevel.at(8);
    // The level before the unlock and the unlock level itself pin down the exact point of change.
    for (const int level : {first - 1, first}) {
        open(8, "M", 0, level);
        game->step();
        EXPECT_EQ(Scene::find("Butter")->get<Sprite>()->color.a == 1, level == first);
    }
}

using ItemUnlockerTest = CounterTest;

TEST_F(ItemUnlockerTest, TheSideStationOpensWithTheLevelThatFirstOrdersFromIt) {
    for (const int restaurant : {8, 0, 5, 7, 4, 2}) {
        const int first = GameData::SideOrderUnlockLevel.at(restaurant);
        for (const int level : {first - 1, first}) {
            SCOPED_TRACE(fmt::format("restaurant {}, level {}", restaurant, level));
            enterLevel(launch(), {restaurant, level});
            game->run(1);
            EXPECT_EQ(cooker()->isRunning(), level == first);
            EXPECT_EQ(game->see("Sides/Cover").has_value(), level < first);
        }
    }
}

} // namespace
} // namespace skillet
