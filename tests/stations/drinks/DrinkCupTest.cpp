/*
 * Plays the drink stations of the kitchens and checks when a cup fills, what a tap on it does and
 * which sounds go with it. The parameterised tests run for each restaurant in the unlock order and
 * tell exceptions apart by number. A test opens a level in which all customers want the same, then
 * waits for a customer or a full cup before it acts. The samovar tests add the rules of restaurant
 * 8, whose glasses take turns.
 */
#include "stations/drinks/CounterTest.h"
#include "stations/drinks/cups/DrinkTapHandler.h"

namespace skillet {
namespace {

Ref<DrinkTapHandler> cup(int number) {
    return Scene::find(fmt::format("Drinks/Cups/Cup{}", number))->get<DrinkTapHandler>();
}

// Some kitchens may draw the full cup on the cup and others on its Ready child, so either will do.
// A part that cannot be seen counts as not full.
bool looksFull(int number) {
    return std::ranges::any_of(std::array{"", "/Ready"}, [&](const char* part) {
        const auto seen = lookAt(Scene::find(fmt::format("Cups/Cup{}{}", number, part)));
        return seen && seen->sprite.ends_with("cup_full");
    });
}

class DrinkCupTest : public CounterTest, public ::testing::WithParamInterface<int> {
protected:
    const int restaurant = GetParam();

    // Counts from the call and not from the start of the fill, so time that has already passed
    // must be taken off what is expected.
    float secondsUntilReady(int number) {
        const float start = Time::now();
        EXPECT_TRUE(game->runUntil([&] { return cup(number)->isReady(); }));
        return Time::now() - start;
    }
};

TEST_P(DrinkCupTest, FillsIsServedAtItsPriceAndFillsAgain) {
    open(restaurant, "D,D", 0);
    EXPECT_FALSE(game->see("Cup2"));
    game->run(1);
    EXPECT_TRUE(Scene::find("Cups/Cup1/Pour")->isActiveInScene());
    // A tap on a half-filled cup must neither serve it nor start it over: the cup is still due
    // after the preparation time less the second already run.
    game->tap("Cup1");
    EXPECT_NEAR(secondsUntilReady(1), GameData::DrinkPrepTime - 1, 0.15);
    const Ref<CustomerController> customer = awaitCustomer("D");
    game->run(0.1f);
    EXPECT_TRUE(looksFull(1));
    EXPECT_TRUE(Scene::find("Cups/Cup1/Ready")->isActive());
    EXPECT_FALSE(Scene::find("Cups/Cup1/Pour")->isActiveInScene());
    EXPECT_FALSE(game->see("Cup1/Timer/Face"));

    game->tap("Cup1");
    EXPECT_EQ(customer->customerOrder, std::vector<std::string>{"D"});
    EXPECT_EQ(MainGameController::totalMoneyMade, GameData::DrinkProductPrice);
    // The cup is empty now, and although a second drink is still wanted, the number sold must stay
    // at 1.
    game->tap("Cup1");
    EXPECT_EQ(sold(), 1);
    EXPECT_FALSE(looksFull(1));
    EXPECT_FALSE(Scene::find("Cups/Cup1/Ready")->isActive());
    EXPECT_NEAR(secondsUntilReady(1), GameData::DrinkPrepTime, 0.15);
}

TEST_P(DrinkCupTest, EveryBoughtCupCanBeTappedAndKeepsAnUnwantedDrink) {
    open(restaurant, "M");
    awaitCustomer("M");
    for (int number = 1; number <= 3; ++number) {
        secondsUntilReady(number);
        EXPECT_TRUE(game->tryTap(cup(number)->object()));
        EXPECT_TRUE(cup(number)->isReady());
    }
    EXPECT_FALSE(game->see("Drinks/Lock3"));
}

TEST_P(DrinkCupTest, PoursWithItsOwnSounds) {
    open(restaurant, "M", 0);
    secondsUntilReady(1);
    EXPECT_EQ(game->audio.timesPlayed("pour_start"), restaurant == 5 ? 0 : 1);
    // The slash and the dot keep coffee_pour and pour_start out of this count.
    EXPECT_EQ(game->audio.timesPlayed("/pour."), isAmong(restaurant, {1, 5, 6}) ? 0 : 1);
    EXPECT_EQ(game->audio.timesPlayed("coffee_pour"), restaurant == 1 ? 1 : 0);
    EXPECT_EQ(game->audio.timesPlayed("teapot"), restaurant == 5 ? 1 : 0);
    EXPECT_EQ(game->audio.timesPlayed("drink_ready"), 1);
}

TEST_P(DrinkCupTest, IsServedEvenWhenTheBubbleHasNoIconForIt) {
    open(restaurant, "M", 0);
    // Added to the order after the customer was seated, so the bubble was made without this drink.
    awaitCustomer("M")->customerOrder.emplace_back("D");
    secondsUntilReady(1);
    game->tap("Cup1");
    EXPECT_EQ(sold(), 1);
    EXPECT_FALSE(cup(1)->isReady());
}

TEST_P(DrinkCupTest, BoostersShortenARunningFillAndServeIt) {
    open(restaurant, "D,D,D", 0);
    awaitCustomer("D");
    secondsUntilReady(1);
    game->tap("Cup1");
    MainGameController::Instance->AutoServe = true;
    prefs().setFlag(SharedPreferences::isFastCookingSelected);
    // Stops at whichever comes first, a serve or a full cup, as restaurants 5 and 8 leave the cup
    // standing until the next sweep.
    EXPECT_TRUE(game->runUntil([] { return sold() == 2 || cup(1)->isReady(); }, 1.1f));

    const bool waitsForSweep = isAmong(restaurant, {5, 8});
    EXPECT_EQ(sold(), waitsForSweep ? 1 : 2);
    CustomerController::AutoServeCheck();
    EXPECT_EQ(sold(), 2);
}

TEST_P(DrinkCupTest, TipsDirectionsAndTheLevelsEndHoldBackAServe) {
    open(restaurant, "D,D,D");
    awaitCustomer("D");
    // Where glasses fill in turn the third is the last, so the first two are full as well.
    secondsUntilReady(3);
    MainGameController& level = *MainGameController::Instance;

    level.isNewTutFinished = false;
    EXPECT_FALSE(cup(1)->acceptsTap());
    cup(1)->checkCorrectDrinkPlacement();
    EXPECT_EQ(cup(1)->isReady(), restaurant == 5);
    level.isNewTutFinished = true;

    StagedTip tip(restaurant, 3);
    EXPECT_EQ(cup(2)->acceptsTap(), restaurant == 6);
    // Takes the tip away, so that only the end of the level can hold the next tap back.
    tip.DisableAll();

    MainGameController::gameIsFinished = true;
    EXPECT_EQ(cup(2)->acceptsTap(), restaurant == 6);
    level.AutoServe = true;
    cup(2)->AutoServe();
    // Restaurants 1 and 6 still serve by themselves after the end; the others keep the drink.
    EXPECT_EQ(cup(2)->isReady(), !isAmong(restaurant, {1, 6}));
}

INSTANTIATE_TEST_SUITE_P(Kitchens, DrinkCupTest,
                         ::testing::ValuesIn(GameData::restaurantUnlockOrder),
                         ::testing::PrintToStringParamName());

using SamovarTest = CounterTest;

TEST_F(SamovarTest, FillsOneGlassAtATimeAndQueuesAServedOneAtTheBack) {
    open(8, "D,D");
    const float turn = GameData::DrinkPrepTime / 3;
    for (int number = 1; number <= 3; ++number) {
        EXPECT_FALSE(game->see("Machine/Idle"));
        ASSERT_TRUE(game->runUntil([&] { return cup(number)->isReady(); }));
        EXPECT_NEAR(Time::sinceSceneLoad(), turn * static_cast<float>(number), 0.1);
    }
    awaitCustomer("D");
    game->step();
    EXPECT_TRUE(game->see("Machine/Idle"));

    // Emptied in the order 3, 1, so glass 3 must be full after one turn and glass 1 only after a
    // second.
    game->tap("Cup3");
    game->tap("Cup1");
    game->run(turn + 0.1f);
    EXPECT_TRUE(cup(3)->isReady());
    EXPECT_FALSE(cup(1)->isReady());
    game->run(turn);
    EXPECT_TRUE(cup(1)->isReady());
}

TEST_F(SamovarTest, AGlassServedInTheFrameInWhichItFilledFillsAgain) {
    open(8, "D,D,D", 0);
    awaitCustomer("D");
    // Routines run in start order, so the machine has not yet seen that the turn is over.
    MainGameController::Instance->after(
        Wait::until([] { return sold() == 1 && cup(1)->isReady(); }), [] { cup(1)->onTap(); });
    ASSERT_TRUE(game->runUntil([] { return cup(1)->isReady(); }));
    game->tap("Cup1");
    ASSERT_TRUE(game->runUntil([] { return sold() == 2; }));
    // If the machine missed the serve, it would take the glass for full and not fill it again.
    EXPECT_TRUE(game->runUntil([] { return cup(1)->isReady(); }, GameData::DrinkPrepTime + 0.2f));
}

} // namespace
} // namespace skillet
