/*
 * Plays short services with chosen orders and checks what customers do with them: how their
 * patience runs down, which icon a dish closes, and what is paid, liked and counted. Most tests
 * open a kitchen with a list of orders, serve dishes by code and then let game time pass, because
 * flights, bonuses and departures need it. Prices and the money made are static values shared by
 * the whole game, while likes and achievements are read from the saved preferences. The last two
 * tests open no service and call the price and marker functions directly.
 */
#include "DiningTest.h"
#include "core/SharedPreferences.h"
#include "engine/draw/Image.h"
#include "level/customers/FirstServedMarkers.h"
#include "level/customers/OrderHolder.h"
#include "level/customers/Prices.h"
#include "level/delivery/Combo.h"
#include "level/delivery/DeliveryHandler.h"
#include "level/delivery/DeliveryPlateTarget.h"

#include <map>

#include <algorithm>

namespace skillet {
namespace {

using CustomerTest = DiningTest;
using Keys = SharedPreferences;

// Each mood is an object of its own under the head, and the active one is the face on show.
bool looks(const CustomerController& customer, const std::string& mood) {
    return customer.object()->find("Figure/Head/" + mood)->isActiveInScene();
}

std::string barOf(const CustomerController& customer) {
    return customer.object()->find("Bubble/Patience/Fill")->get<Image>()->picture->name;
}

// The waits add up to 12, 13, 24.5 and 25.7 seconds from the moment the order is seen, and the
// mood has to change between them.
TEST_F(CustomerTest, IgnoredCustomerTurnsSadThenAngryAndLeavesWithoutPayingOrLiking) {
    open({"MD1"});
    GameData::customerPatience = 30;
    const auto customer = awaitOrderOf("MD1");
    game->run(12);
    EXPECT_TRUE(looks(*customer, "idle"));
    game->run(1);
    EXPECT_TRUE(looks(*customer, "sad"));
    EXPECT_EQ(barOf(*customer), "patience_fill_amber");
    game->run(11.5f);
    EXPECT_TRUE(looks(*customer, "angry"));
    EXPECT_EQ(barOf(*customer), "patience_fill_red");
    EXPECT_TRUE(customer->isOnSeat);

    game->run(1.2f);
    EXPECT_FALSE(customer->isOnSeat);
    EXPECT_EQ(prefs().getInt(Keys::AC_LossCust), 1);
    EXPECT_EQ(prefs().getInt(Keys::LikesFromCustomers), 0);
    // A customer who paid nothing leaves no pile, so the seat must already count as collected.
    EXPECT_TRUE(prefs().isSet(Keys::isCoinsCollected.at(customer->mySeat)));
    EXPECT_FALSE(game->see("CoinPile/Coin1"));
}

TEST_F(CustomerTest, ServedCustomerPaysForEachItemLikesAndLeavesCoins) {
    open({"MD1D2,D"});
    const auto customer = awaitOrderOf("MD1D2");
    // Nobody ordered this combination, so it must be refused before anything is paid.
    EXPECT_FALSE(customer->ReceiveOrder({1, 4}));
    const float patience = customer->currentCustomerPatience;
    Serving::serveDish(*customer, "MD1D2", {3, 1, 2}, {});
    const int dish =
        GameData::MainProductPrice + GameData::MainD1ProductPrice + GameData::MainD2ProductPrice;
    EXPECT_EQ(MainGameController::totalMoneyMade, dish);
    EXPECT_FLOAT_EQ(customer->currentCustomerPatience, patience + 5);
    EXPECT_TRUE(looks(*customer, "happy"));

    // Set only after the dish is paid, so the doubling applies to the drink alone.
    prefs().setFlag(Keys::isDoubleProfitSelected);
    serve("D");
    EXPECT_EQ(MainGameController::totalMoneyMade, dish + 2 * GameData::DrinkProductPrice);
    EXPECT_EQ(prefs().getInt(Keys::SoldDishes), 2);
    EXPECT_EQ(prefs().getInt(Keys::C_ToppingsServed), 1);
    EXPECT_EQ(prefs().getInt(Keys::LikesFromCustomers), 1);

    game->run(1);
    EXPECT_TRUE(customer->CustomerOrderHolder->object()->isActiveInScene())
        << "waits for the flights";
    game->run(0.8f);
    EXPECT_TRUE(game->see("CoinPile/Coin1"));
    EXPECT_NEAR(customer->object()->worldPosition().y, customer->destination.y, 0.26f)
        << "walks behind the counter";
    EXPECT_TRUE(game->runUntil([&] { return !customer->object()->isActive(); }, 4));
}

TEST_F(CustomerTest, AServedCustomerLikesTheMealDownToExactlyHalfItsPatience) {
    // Half of 30 is 15, so 15.0 still earns a like and 14.99 does not. The second pass expects a
    // count of 0 after the first reached 1, which relies on open() resetting the saved counters.
    for (const auto& [atLeave, likes] : {std::pair{15.0f, 1}, {14.99f, 0}}) {
        open({"D"});
        GameData::customerPatience = 30;
        const auto customer = awaitOrderOf("D");
        ASSERT_FLOAT_EQ(customer->customerPatience, 30);
        customer->currentCustomerPatience = atLeave;
        serve("D");
        game->step();
        EXPECT_FALSE(customer->isOnSeat);
        EXPECT_EQ(prefs().getInt(Keys::LikesFromCustomers), likes) << atLeave;
        EXPECT_EQ(prefs().getInt(Keys::AC_likeCustomers), likes) << atLeave;
    }
}

TEST_F(CustomerTest, ADishThatWasOrderedOnceIsPaidOnceAndItsMarkerFliesToTheTarget) {
    // The drink stays open, which keeps the customer seated while the same dish is offered a
    // second time.
    open({"M,D"});
    GameData::MainTarget = "dishes";
    const auto customer = serve("M");
    EXPECT_FALSE(customer->ReceiveOrder({1}));
    EXPECT_TRUE(game->runUntil([&] { return game->see("DishMarker").has_value(); }, 2));
    game->run(1);
    EXPECT_FALSE(game->see("DishMarker"));
}

TEST_F(CustomerTest, WhoeverCameFirstIsServedFirstAndEachItemTakesItsOwnIcon) {
    open({"M,M", "M,D"});
    // Waiting for the drink makes sure the second customer is seated too, so all three open M
    // icons compete for the dish. The first two servings must go to customer 0, one for each icon,
    // and the third to customer 1.
    awaitOrderOf("D");
    EXPECT_EQ(serve("M")->customerID, 0);
    const auto first = serve("M");
    EXPECT_EQ(first->customerID, 0);
    EXPECT_TRUE(first->CustomerOrderHolder->Orders[1]->Initiated);
    EXPECT_EQ(serve("M")->customerID, 1);
}

// The three customers have nine icons between them. Eight M dishes fill all but the MD1 and occupy
// every flight, so the ninth dish has none to carry it and its icon must be done at once.
TEST_F(CustomerTest, IconClosesAtOnceWhenEveryFlyingDishIsBusy) {
    open({"M,M,M", "M,M,M", "M,M,MD1"});
    // Long patience keeps the customers seated through all nine servings.
    GameData::customerPatience = 100;
    awaitOrderOf("MD1");
    for (int dish = 0; dish < 8; ++dish) serve("M");
    ASSERT_TRUE(std::ranges::none_of(Scene::findComponents<DeliveryHandler>(),
                                     [](auto flight) { return flight->isFree(); }));
    const auto last = serve("MD1");
    EXPECT_TRUE(last->CustomerOrderHolder->Orders[2]->Done);
    EXPECT_TRUE(game->runUntil([&] { return !last->object()->isActive(); }, 6));
}

TEST_F(CustomerTest, ComboPaysOnceForEachSeriesOfThreeOrMore) {
    open({});
    Combo& combo = *Scene::findComponent<Combo>();
    // Three serves pay 5, four pay 10 and five pay 15. Eight pay 20 because they split into a
    // series of five and one of three, 15 + 5.
    for (const auto& [serves, bonus] : {std::pair{2, 0}, {3, 5}, {4, 10}, {5, 15}, {8, 20}}) {
        MainGameController::totalMoneyMade = 0;
        for (int count = 0; count < serves; ++count) combo.CheckCombo();
        // The bonus is paid once the series has run out, so time has to pass before the money is
        // compared.
        game->run(3);
        EXPECT_EQ(MainGameController::totalMoneyMade, bonus) << serves << " serves";
        EXPECT_FALSE(game->see("ComboMeter/Meter"));
    }
    // The money is reset on each pass but these totals run on: 5 + 10 + 15 + 20 makes 50, in five
    // payments because the eight serves brought two.
    EXPECT_EQ(prefs().getInt(SharedPreferences::AC_ErndTip), 50);
    EXPECT_EQ(prefs().getInt(SharedPreferences::AC_tipCollect), 5);
}

TEST_F(CustomerTest, EveryOrderOfEveryKitchenCostsItsBaseAndItsDressings) {
    launch();
    for (const std::string& folder : content().list("data/restaurants", "/orders.xml")) {
        const Restaurant& restaurant = content().get<MegaGameData>(folder)->restaurantMegaData;
        const CustomerOrderData& menu = *content().get<CustomerOrderData>(folder);
        const int position = GameData::positionOf(restaurant.restaurantNumber);
        // Fills the static prices for this restaurant, so it must run before the table below
        // copies them.
        GameData::GetProductPrice(position);
        // The first entry of each list is the base price and entry n is the price of dressing n.
        // From position 4 on, the base of a main dish also includes MainIProductPrice.
        const std::map<char, std::vector<int>> prices{
            {'M',
             {GameData::MainProductPrice + (position >= 4 ? GameData::MainIProductPrice : 0),
              GameData::MainD1ProductPrice, GameData::MainD2ProductPrice,
              GameData::MainD3ProductPrice, GameData::MainD4ProductPrice}},
            {'A',
             {GameData::AptzProductPrice, GameData::AptzD1ProductPrice,
              GameData::AptzD2ProductPrice, GameData::AptzD3ProductPrice}}};
        for (int size = 1; size <= sizeClasses; ++size) {
            for (const std::string& code : restaurant.pool(size)) {
                // Comes before the filter, so even codes without a price list here must be on the
                // menu.
                ASSERT_TRUE(menu.find(code)) << folder << " " << code;
                if (!prices.contains(code[0])) continue;
                int expected = prices.at(code[0])[0];
                // The digits stand at every second place from index 2. MD1D2 therefore adds
                // entries 1 and 2 to the base.
                for (std::size_t digit = 2; digit < code.size(); digit += 2)
                    expected += prices.at(code[0]).at(code[digit] - '0');
                EXPECT_EQ(CalculatePriceIndex(menu.find(code)->IngredientIDs, position), expected)
                    << folder << " " << code;
            }
        }
    }
}

// One call sets at most one marker, so the same order has to be passed twice: first for the side
// dish itself, then for its topping.
TEST_F(CustomerTest, OneDepartureSetsOneFirstServedMarker) {
    launch();
    markFirstServedItem(1, 4);
    EXPECT_TRUE(prefs().isSet(Keys::isFirstAppatizerServed));
    EXPECT_FALSE(prefs().isSet(Keys::isFirstAD1TopingServed));
    markFirstServedItem(1, 4);
    EXPECT_TRUE(prefs().isSet(Keys::isFirstAD1TopingServed));

    markFirstServedItem(1, 19);
    markFirstServedItem(1, 11);
    EXPECT_FALSE(prefs().isSet(Keys::isFirstMD2TopingServed)) << "the side order ends the marking";
}

} // namespace
} // namespace skillet
