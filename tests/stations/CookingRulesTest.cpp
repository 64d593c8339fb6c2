// Locks, reveals, tutorials and the ways of single kitchens.
#include "core/GameData.h"
#include "core/SharedPreferences.h"
#include "engine/draw/Image.h"
#include "level/DirectedTutorial.h"
#include "stations/main/TrashBinController.h"
#include "stations/plates/ModelPlate.h"
#include "support/CookingTest.h"
#include "support/StagedTip.h"

namespace skillet {
namespace {

using Keys = SharedPreferences;
using enum Course;
using CookingRules = CookingTest;

TEST_F(CookingRules, AFirstLevelOffersOnlyWhatIsOpen) {
    open({2, 0}, {"D"});
    EXPECT_TRUE(game->canTap("Cooking/MD1"));
    // The last two names are plates rather than supplies, so a locked plate must refuse a tap just
    // as a locked supply does.
    for (const char* locked : {"Cooking/MD2", "Cooking/AD1", "EntreeSupply", "readyP2", "readyP4"})
        EXPECT_FALSE(game->canTap(locked)) << locked;
    EXPECT_FALSE(game->see("Cover3_1/Lid"));
    EXPECT_TRUE(game->see("Cover3_2/Lid"));

    startCooking(Main);
    // The food just started fills the stove that is open, so the supply refuses. The press after
    // it must change nothing: the count stays at 1 and does not become 2.
    EXPECT_FALSE(supply(MainItem)->canAct());
    press(supply(MainItem));
    EXPECT_EQ(MainGameController::mainIngredientsInfo[2].CurrentCount, 1);
}

TEST_F(CookingRules, AReplayOfAnEarlyLevelKeepsEverythingReached) {
    for (const int restaurant : {2, 4, 7, 6}) {
        SCOPED_TRACE(restaurant);
        launch();
        // Progress stands at the last level while the second one, index 1, is played. Dressings
        // and entrees reached later must still work there, so the dishes made below go beyond the
        // plain M.
        writeProgress(lastLevel(restaurant));
        startLevel(*game, {restaurant, 1});
        takeOver({"D"});
        for (const char* dish :
             restaurant == 6 ? std::vector{"MD3D4"} : std::vector{"MD2", "AD1"}) {
            make(dish);
            EXPECT_EQ(plate(courseOfDish(dish))->productCode(), dish);
        }
    }
}

TEST_F(CookingRules, ANewToppingIsRevealedOnce) {
    const LevelChoice bringsStrawberry{6, 2};
    open(bringsStrawberry, {"D"},
         {{"r6Dressing1Enabled", "false"}, {"r6Dressing2Enabled", "false"}});
    EXPECT_TRUE(game->runUntil([] { return Scene::find("RevealBurst(copy)") != nullptr; }, 2));
    EXPECT_TRUE(prefs().isSet(SharedPreferences::EnabledItemsOnRestaurant.at(6, 2)));
    // The flag belongs to the level that brings the topping. Entering level 2 must not mark level
    // 1 as well.
    EXPECT_FALSE(prefs().isSet(SharedPreferences::EnabledItemsOnRestaurant.at(6, 1)));
    EXPECT_TRUE(game->canTap("Cooking/MD3"));
    EXPECT_FALSE(game->canTap("Cooking/MD2"));

    // The level is entered again through startLevel, without the entries handed to open, so the
    // flag stored on the first visit is what has to keep the burst away.
    startLevel(*game, bringsStrawberry);
    // Twice the time within which the first visit had to show the burst, so a burst that is merely
    // late would still be caught.
    game->run(4);
    EXPECT_FALSE(Scene::find("RevealBurst(copy)"));
    EXPECT_TRUE(game->canTap("Cooking/MD3"));
}

TEST_F(CookingRules, EveryStationOfTheSundaeBarHasARevealOfItsOwn) {
    open({7, 0}, {"D"});
    game->run(1);
    EXPECT_TRUE(prefs().isSet(SharedPreferences::EnabledItemsOnRestaurant.at(7, 1)));
    const std::array later{"r7Dressing2Enabled", "r7Dressing3Enabled", "r7Dressing4Enabled",
                           "r7IngreDiant2Enabled", "r7SideOrderEnabled"};
    // These must be unset now, or the same check after the last level would prove nothing.
    for (const char* key : later) EXPECT_FALSE(prefs().isSet(keyNamed(key))) << key;

    enterLevel(*game, lastLevel(7));
    game->run(2.1f);
    for (const char* key : later) EXPECT_TRUE(prefs().isSet(keyNamed(key))) << key;
}

TEST_F(CookingRules, StoredCountsLayOutMorePlates) {
    // Opens the first level with a stored count, under a key such as r2mainIng1 for restaurant 2,
    // and returns how many main plates stand there after one frame. The scene stays open, so
    // checks that follow a call look at that kitchen.
    const auto platesWith = [&](int restaurant, int count) {
        play({restaurant, 0}, {{fmt::format("r{}mainIng1", restaurant), count}});
        game->step();
        return Scene::findAllWithTag("servingPlate-main").size();
    };
    EXPECT_EQ(platesWith(2, 2), 2U);
    EXPECT_FALSE(game->see("LockedP2/Lid"));
    // The stored number is not itself the number of plates: in restaurant 2 a count of 2 lays out
    // two plates, but a count of 4 only one.
    EXPECT_EQ(platesWith(2, 4), 1U);
    EXPECT_EQ(platesWith(0, 4), 3U);
    EXPECT_EQ(platesWith(6, 2), 3U);
}

TEST_F(CookingRules, CookedFoodWaitsForItsBaseAndAWaffleForItsIceCream) {
    open(lastLevel(0), {"D"});
    const auto patty = startCooking(Main);
    awaitState(patty, State::Cooked);
    // No base has been put on the plate, so the press must leave the patty on its stove.
    press(patty);
    EXPECT_EQ(patty->state(), State::Cooked);

    open(lastLevel(8), {"M"});
    awaitOrder("M");
    EXPECT_FALSE(supply(MainBase)->canAct());
    const auto waffle = startCooking(Main);
    awaitState(waffle, State::Cooked);
    press(waffle);
    press(Scene::find("Cooking/MD1"));
    press(plate(Main));
    // Neither the dressing nor the press on the plate may take effect at this stage. The code
    // stays M instead of becoming MD1, and the plate is not served although M is on order.
    EXPECT_EQ(plate(Main)->stage(), PlateStage::NeedsTopping);
    EXPECT_EQ(plate(Main)->productCode(), "M");
}

TEST_F(CookingRules, TwoDressingsInEitherOrderMakeOneDish) {
    for (const int restaurant : {1, 7, 2}) {
        open(lastLevel(restaurant), {"MD1D2"});
        awaitOrder("MD1D2");
        // Dressed in the reverse of the ordered sequence. Payment shows the match, so the test
        // does not depend on the sequence in which the plate keeps its code.
        make("MD2D1");
        press(plate(Main));
        EXPECT_GT(MainGameController::moneyMade, 0) << restaurant;
    }
}

TEST_F(CookingRules, TipsLetOnlyTheStationThatTheyAskForActAndHoldBurningBack) {
    open(lastLevel(4), {"M"}, {{"isResTutorialCompleted4", "false"}});
    awaitOrder("M");
    StagedTip tips(4, 1);
    // Out of turn: the tip wants the base first, so the supply yields no item. The same call
    // succeeds once the base has been pressed.
    EXPECT_FALSE(startCooking(Main));
    press(supply(MainBase));
    const auto item = startCooking(Main);
    EXPECT_EQ(tips.tutorialID, 3);
    // Far longer than the 7 seconds after which cooked food burns in this restaurant without a
    // tip.
    game->run(30);
    EXPECT_EQ(item->state(), State::Cooked);
    press(item);
    EXPECT_EQ(tips.tutorialID, 5);
    press(Scene::find("Cooking/MD1"));
    EXPECT_EQ(plate(Main)->productCode(), "M");
    press(plate(Main));
    EXPECT_FALSE(tips.isTutorialActive);
    // The level was opened with this flag stored as false, so serving the last dish is what
    // completes the tutorial.
    EXPECT_TRUE(prefs().isSet(SharedPreferences::isResTutorialCompleted.at(4)));
}

TEST_F(CookingRules, ADirectedTutorialWorksTheStationsWhileTapsDoNot) {
    open(lastLevel(6), {"D"});
    level().isNewTutFinished = false;
    EXPECT_FALSE(startCooking(Main));
    // Called on the supply directly, as a tap yields nothing while the directions are unfinished.
    // The item is then fetched from the stove, since startCooking has not returned one.
    supply(MainItem)->PlaceIngredient();
    const auto item = stove(Main)->item();
    EXPECT_NEAR(awaitState(item, State::Cooked), 1, 0.1f);
    constexpr int pickUpStep = 3;
    DirectedTutorial::instance->HandleTutorial(pickUpStep, false, false, 0, {});
    press(item);
    // Food in this kitchen otherwise burns 12 seconds after it is cooked. Cooked after 30 means
    // that the press did nothing and that burning is held back.
    game->run(30);
    EXPECT_EQ(item->state(), State::Cooked);
}

TEST_F(CookingRules, ACakeBakesBehindAShutDoor) {
    open(lastLevel(1), {"D"});
    const auto cake = startCooking(Main);
    EXPECT_TRUE(game->see("Stove3_1/LidShut") && game->see("Stove3_1/Fire"));
    awaitState(cake, State::Cooked);
    // The "or" matters here: the check fails if either the door or the fire is left showing.
    EXPECT_FALSE(game->see("Stove3_1/LidShut") || game->see("Stove3_1/Fire"));
}

TEST_F(CookingRules, AnOvenBurnsUnderATipAndIsLitUntilItIsEmptied) {
    open(lastLevel(6), {"D"});
    EXPECT_FALSE(game->see("Stove3_1/Heater"));
    const auto concha = startCooking(Main);
    // Stays up to the end of the test. In restaurant 4 a tip holds burning back, while here the
    // food must still reach Burned.
    StagedTip tip(6, 20);
    awaitState(concha, State::Burned);
    EXPECT_TRUE(game->see("Stove3_1/Heater"));
    press(concha);
    press(concha);
    // The heater is looked at one frame after the oven was emptied, not in the same one.
    game->step();
    EXPECT_FALSE(game->see("Stove3_1/Heater"));
}

TEST_F(CookingRules, ADoughnutThatComesCookedDoesNotBubble) {
    open(lastLevel(8), {"D"}, {{"isFastCookingSelected", "true"}});
    EXPECT_FALSE(startCooking(Entree)->object()->find("Hot")->isActive());
}

TEST_F(CookingRules, TheBinDarkensAsASundaeLandsInIt) {
    open(lastLevel(7), {"D"});
    awaitOrder("D");
    const auto bin = Scene::findWithTag("trashbin")->get<Sprite>();
    for (const char* dish : {"M", "AD1", "MD2"}) {
        make(dish);
        // Only drinks are ordered, so the dish is unwanted and the second press throws it away.
        press(plate(courseOfDish(dish)));
        press(plate(courseOfDish(dish)));
        EXPECT_TRUE(game->runUntil([&] { return bin->color != Color{}; }, 0.3f)) << dish;
        // The bin has to be back at its resting colour before the next dish. If it stayed dark,
        // the wait for a changed colour would succeed at once and show nothing about that dish.
        game->run(0.3f);
        EXPECT_EQ(bin->color, Color{}) << dish;
    }
}

TEST_F(CookingRules, TheBinFinishesOneSoundBeforeItTakesAnother) {
    open(lastLevel(7), {"D"});
    const auto bin = Scene::findWithTag("trashbin")->get<TrashBinController>();
    bin->playSfx("effects/trash");
    // No frame passes between the calls, so the first sound is still playing and the second call
    // must not add to the count.
    bin->playSfx("effects/trash");
    EXPECT_EQ(game->audio.timesPlayed("trash"), 1);
}

TEST_F(CookingRules, TheBinDarkensWhileAnyTrackedObjectIsNear) {
    open(lastLevel(8), {"D"});
    const auto near = supply(MainItem)->object();
    // Two objects are tracked, one at the bin and one elsewhere. The far one must not undo the
    // darkening that the near one causes.
    near->tag = supply(EntreeItem)->object()->tag = "ingredient";
    const auto bin = Scene::instantiate(Scene::findWithTag("trashbin").get());
    bin->setWorldPosition(near->worldPosition());
    game->step(2);
    EXPECT_NE(bin->get<Sprite>()->color, Color{});
    // Moves the bin off the near object while both objects keep their tags, so distance alone has
    // to bring the colour back.
    bin->position.y += 2;
    game->step();
    EXPECT_EQ(bin->get<Sprite>()->color, Color{});
}

/// Dishes thrown away from one plate, each while the one before is still on its way to the bin.
class TrashFlightTest : public CookingTest {
protected:
    // From the second tap to the landing. Throws that follow each other faster than this overlap,
    // which is what these tests are about.
    static constexpr float flightSeconds = 0.3f;

    struct Flight {
        // Turns null when the object is destroyed, which is how watch recognises a landing.
        Ref<SceneObject> thing;
        // Smallest distance to the bin so far, beginning with the distance at the call of follow.
        float nearest;
        /// When it was destroyed at the bin.
        std::optional<float> landed;
    };

    /// With an item cooked and waiting on each of the first two stoves.
    void open(int restaurant) {
        CookingTest::open(lastLevel(restaurant), {"D"});
        awaitOrder("D");
        // Both items are started before either is waited for, so the second throw need not wait
        // for cooking.
        for (int place = 0; place < 2; ++place) press(supply(MainItem));
        for (int place = 0; place < 2; ++place)
            awaitState(stove(Main, place)->item(), State::Cooked);
    }
    static Ref<PlateTapHandler> used() { return plate(Main); }
    /// Puts the item of that stove on the plate, in two frames a tap.
    void serveUp(int place) {
        // The supply may be absent or refuse; the item is then tapped without a base.
        const auto base = supply(MainBase);
        if (base && base->canAct()) tap(base->object());
        tap(stove(Main, place)->item()->object());
    }
    /// Two taps on the plate. Returns their time.
    float throwAway() {
        tap(used()->object());
        tap(used()->object());
        return Time::now();
    }
    // Looks at the flights after each tap, because they move on during a tap and a landing is
    // timed by the look that finds it.
    void tap(const SceneObject* object) {
        press(object);
        watch();
    }
    void follow(const Ref<SceneObject>& thing) { flights.push_back({thing, toBin(*thing)}); }
    void followUntil(float time) {
        while (Time::now() < time) {
            game->step();
            watch();
        }
    }
    // Call it once both dishes have landed. One followed object may carry both dishes, as the
    // plate in restaurant 2 does, so dishes are counted by the preference and the sound and not by
    // the flights.
    void expectTwoTrashed() {
        for (const Flight& flight : flights) EXPECT_LT(flight.nearest, 0.05f);
        EXPECT_EQ(prefs().getInt(Keys::TrashedDishes), 2);
        EXPECT_EQ(game->audio.timesPlayed("trash"), 2);
    }

    std::vector<Flight> flights;

private:
    static float toBin(const SceneObject& thing) {
        return glm::distance(thing.worldPosition(),
                             Scene::findWithTag("trashbin")->worldPosition());
    }
    /// Whatever flies must come nearer the bin at every look.
    void watch() {
        for (Flight& flight : flights) {
            if (!flight.thing) {
                // Set once, so later looks do not move the landing time.
                if (!flight.landed) flight.landed = Time::now();
                continue;
            }
            const float now = toBin(*flight.thing);
            // The small allowance is for rounding, as a flight may stand still between two looks.
            EXPECT_LE(now, flight.nearest + 0.001f) << flight.thing->path() << " turned back";
            flight.nearest = std::min(flight.nearest, now);
        }
    }
};

TEST_F(TrashFlightTest, ASundaeThrownAfterAnotherGoesOnAFlightOfItsOwn) {
    open(7);
    // A thrown dish is a product model that is no longer inside the plate. Those already followed
    // are skipped, so each call adds just the newest.
    const auto followThrownDish = [&] {
        for (const auto& model : Scene::findComponents<ProductManager>()) {
            const Ref<SceneObject> dish = model->object();
            if (!dish->isWithin(used()->object()) &&
                std::ranges::none_of(flights, [&](const Flight& it) { return it.thing == dish; }))
                follow(dish);
        }
    };
    serveUp(0);
    const float first = throwAway();
    followThrownDish();
    serveUp(1);
    const float second = throwAway();
    followThrownDish();
    ASSERT_EQ(flights.size(), 2U);
    // A condition of the test: the second dish must leave before the first has landed, or nothing
    // overlaps.
    ASSERT_LT(second - first, flightSeconds);

    followUntil(second + flightSeconds + 0.1f);
    // Each flight is measured from its own throw. If the second starts 0.2 seconds later, it must
    // also land about 0.2 seconds later.
    for (const auto& [flight, thrown] : {std::pair{0, first}, {1, second}}) {
        ASSERT_TRUE(flights[flight].landed) << flight;
        EXPECT_NEAR(*flights[flight].landed - thrown, flightSeconds, 0.05f) << flight;
    }
    expectTwoTrashed();
    EXPECT_TRUE(used()->isEmpty());
}

TEST_F(TrashFlightTest, ACaspianPlateFliesOnWhateverReachesItAndComesBackAfterTheLastDish) {
    open(2);
    MainGameController::Instance->AutoServe = true;
    const Vec2 home = used()->object()->worldPosition();
    serveUp(0);
    const float first = throwAway();
    // The plate itself flies here, so this one entry covers both dishes.
    follow(used()->object());

    // On its way it meets a sweep of the booster and takes the next dish, which nobody wants
    // either and which two taps at the bin throw after the first.
    CustomerController::AutoServeCheck();
    serveUp(1);
    // Lets the first flight run its time, so that the next two taps find the plate at the bin.
    followUntil(first + flightSeconds);
    const float second = throwAway();
    // The second throw comes after the first flight and its taps take frames of their own, hence
    // the 0.15 seconds on top.
    ASSERT_LT(second - first, flightSeconds + 0.15f);

    // It waits at the bin until the second trash has been heard, and is then home at once.
    followUntil(second + flightSeconds + 0.1f);
    expectTwoTrashed();
    game->run(0.1f);
    EXPECT_EQ(used()->object()->worldPosition(), home);
}

} // namespace
} // namespace skillet
