// What every kitchen must do, each by its own rules.
#include "core/GameData.h"
#include "core/SharedPreferences.h"
#include "engine/draw/Image.h"
#include "engine/input/PointerTarget.h"
#include "stations/plates/DressingTapHandler.h"
#include "support/CookingTest.h"

#include <set>

namespace skillet {
namespace {

using Keys = SharedPreferences;
using Codes = std::vector<std::string>;
// Slack in seconds for times that are read at whole frames.
constexpr float fewFrames = 0.1f;

// One kitchen as the shared tests see it: the values in which kitchens differ. The remaining
// differences are told apart by restaurant number inside the tests.
struct Menu {
    const char* folder;
    int restaurant;
    // The order matters. Dishes are ordered and served in this sequence, and courses() judges by
    // the last one whether the kitchen has an entree, so entree dishes must come at the end.
    Codes dishes;
    // Counted from the moment the food is cooked, without boosters.
    float burnSeconds;
    /// From the tap on the supply, with the fast-cook booster.
    float fastSeconds;
    // Clips.
    const char* cookingSound;
    const char* burnSound;
    /// The achievement counters after each dish was served once.
    std::map<std::string, int> counters;
};

// GoogleTest finds this by argument-dependent lookup, and the name generator at the end of the
// file turns the result into the test's name. Folders must therefore be unique and made of
// letters, digits or underscores.
void PrintTo(const Menu& menu, std::ostream* out) {
    *out << menu.folder;
}

/// The restaurants that charge for the base of their main dish.
const std::set<int> basesCost{5, 7, 4, 2};
// Each course plain, with either dressing and with both. The next list has a single dressing for
// the entree.
const Codes twoAndTwo{"M", "MD1", "MD2", "MD1D2", "A", "AD1", "AD2", "AD1D2"};
const Codes twoAndOne{"M", "MD1", "MD2", "MD1D2", "A", "AD1"};

// clang-format off
const Menu menus[] = {
    {"bakery",   6, {"M", "MD1", "MD3", "MD1D2", "MD3D4"}, 12, 0, "oven_timer", "burn_oven",
                               {{"AC_hamburger", 5}}},
    {"cakeflix", 1, twoAndTwo, 7, 1, "cooking_fryer", "burn_fryer",
                               {{"AC_TacoMain", 1}, {"AC_TacoApptizer", 1}}},
    {"moscow",   8, twoAndTwo, 7, 1, "cooking_fryer", "burn_fryer",
                               {{"AC_desertMain", 1}, {"AC_desertAptizer", 4}}},
    {"diner",    0, {"M", "MD1", "MD2", "MD1D3", "MD2D3", "A", "AD1", "AD1D2", "AD1D2D3"},
                               7, 0, "cooking_fryer", "burn_fryer",
                               {{"AC_FastFoodMain", 1}, {"AC_FastFoodApptizer", 4}}},
    {"dragon",   5, {"M", "MD1", "MD1D2", "MD1D3", "A", "AD1", "AD1D2", "AD1D2D3"},
                               7, 0, "cooking_fryer", "burn_fryer",
                               {{"AC_IndianApptizer", 4}}},
    {"sundae",   7, twoAndTwo, 7, 0, "cooking_burner", "burn_burner",
                               {{"AC_ChickenMain", 1}, {"AC_ChickenAptizer", 4}}},
    {"ranch",    4, twoAndOne, 7, 1, "cooking_boiler", "burn_oven", {{"AC_ChineesApptizer", 6}}},
    {"caspian",  2, twoAndOne, 7, 0, "cooking_burner", "burn_burner", {{"AC_FishApptizer", 1}}},
};
// clang-format on

class EveryKitchen : public CookingTest, public ::testing::WithParamInterface<Menu> {
protected:
    static const Menu& menu() { return GetParam(); }
    // The bakery's list ends in MD3D4, which gives the main course alone; the ranch's ends in AD1,
    // which gives both.
    static std::vector<Course> courses() {
        if (courseOfDish(menu().dishes.back()) == Course::Main) return {Course::Main};
        return {Course::Main, Course::Entree};
    }
    void openWith(const Codes& orders, const PreferenceEntries& entries = {}) {
        open(lastLevel(menu().restaurant), orders, entries);
    }
    // Name of the picture on the plate's first child or, when there is none, on the plate itself,
    // so it can be asked of an empty plate too.
    static std::string shownOn(const PlateTapHandler& plate) {
        const Ref<SceneObject> model = plate.object()->child(0);
        return (model ? *model : *plate.object()).get<Sprite>()->picture->name;
    }
    // Adds up the plain dish, its base where that is charged for, and each dressing, at the
    // upgrade levels now stored. MD1D2 costs M + IM + MD1 + MD2 in restaurant 5, but M + MD1 + MD2
    // in restaurant 1.
    static int priceOf(const std::string& dish) {
        const int position = GameData::positionOf(menu().restaurant);
        const auto price = [&](const std::string& name) {
            const auto code = parse<ItemCode>(name);
            const auto* item = GameData::restaurantAt(position).kitchenUpgrades.find(code);
            // An item without an entry among the upgrades adds nothing to the price.
            if (!item) return 0;
            return item->effect(UpgradeEffect::price)
                ->Levels.at(GameData::upgradeLevel(code, position));
        };
        const std::string letter = dish.substr(0, 1);
        int sum = price(letter) +
                  (letter == "M" && basesCost.contains(menu().restaurant) ? price("IM") : 0);
        // Dressings are two characters each after the letter. For MD1D2, i is 1 and then 3, which
        // prices MD1 and MD2.
        for (std::size_t i = 1; i < dish.size(); i += 2) sum += price(letter + dish.substr(i, 2));
        return sum;
    }
};

TEST_P(EveryKitchen, MakesServesAndIsPaidForEveryDish) {
    openWith(menu().dishes);
    for (const std::string& dish : menu().dishes) {
        SCOPED_TRACE(dish);
        awaitOrder(dish);
        make(dish);
        const auto served = plate(courseOfDish(dish));
        ASSERT_EQ(served->productCode(), dish);
        EXPECT_EQ(shownOn(*served), dish);

        // Earnings add up over the dishes, so each is judged by the difference that its own press
        // makes.
        const int before = MainGameController::moneyMade;
        press(served);
        EXPECT_EQ(MainGameController::moneyMade - before, priceOf(dish));
        EXPECT_TRUE(served->isEmpty());
        EXPECT_NE(shownOn(*served), dish);
        game->run(4);
    }
    // Read only after the whole menu was served. The bakery's 5 equals its number of dishes, but
    // cakeflix expects 1 for four main dishes, so a counter need not grow with each serve.
    for (const auto& [key, count] : menu().counters)
        EXPECT_EQ(prefs().getInt(keyNamed(key)), count) << key;
}

TEST_P(EveryKitchen, DressingsMakeTheMenuAndNothingElse) {
    openWith({"D"});
    std::set<std::string> makeable;
    for (const Course course : courses()) makeable.emplace(letterOf(course));
    // Starts from the plain letters and puts every dressing on everything found so far. The
    // longest dish, AD1D2D3, has three dressings, so three rounds reach it and the fourth would
    // bring out a combination that is not on the menu.
    for (int round = 0; round < 4; ++round) {
        for (const auto& dressing : Scene::findComponents<DressingTapHandler>()) {
            // Goes through a copy, because the loop inserts into the set.
            for (const std::string& dish : std::set(makeable))
                makeable.insert(dressing->dressed(dish));
        }
    }
    // An empty code is no dish. It gets into the set when a dressing does not go with what it was
    // offered.
    makeable.erase("");
    EXPECT_EQ(makeable, std::set(menu().dishes.begin(), menu().dishes.end()));
}

TEST_P(EveryKitchen, FoodBurnsAndGoesWithTwoQuickTapsOnly) {
    openWith({"D"});
    int burned = 0;
    for (const Course course : courses()) {
        const auto item = startCooking(course);
        // Collects the picture of the food when placed, cooked and burned. A set of three proves
        // that they all differ.
        std::set<std::string> looks{foodLook(course)};
        EXPECT_FALSE(game->tryTap(item->object()));
        EXPECT_TRUE(game->see("Cooking/Ring"));
        EXPECT_NEAR(awaitState(item, State::Cooked),
                    course == Course::Main ? GameData::MainPreprTime : GameData::AptzrPrepTime,
                    fewFrames);
        looks.insert(foodLook(course));
        EXPECT_NEAR(awaitState(item, State::Burned), menu().burnSeconds, fewFrames);
        looks.insert(foodLook(course));
        EXPECT_EQ(looks.size(), 3U);
        EXPECT_TRUE(item->object()->find("Smoke")->isActiveInScene());
        // Raises the expected number for this course; the sound checks below rely on it having
        // been raised here.
        EXPECT_EQ(prefs().getInt(Keys::BurnedDishes), ++burned);
        EXPECT_EQ(game->audio.timesPlayed(menu().cookingSound), burned);
        EXPECT_EQ(game->audio.timesPlayed(menu().burnSound), burned);
        EXPECT_FALSE(game->see("Cooking/Ring"));

        // Taken while the item still exists. The taps then go to a point on the screen, which can
        // still be hit when the stove is empty.
        const Vec2 spot = lookAt(item->object())->rect.centre();
        game->tapAt(spot);
        // Long enough that the taps on either side do not count as a pair. The late tap begins a
        // new pair, which the one right after it completes.
        game->run(0.7f);
        game->tapAt(spot);
        EXPECT_FALSE(stove(course)->isFree());
        game->tapAt(spot);
        EXPECT_TRUE(stove(course)->isFree());

        // The empty stove must not be trashed once more.
        game->tapAt(spot);
        game->tapAt(spot);
        EXPECT_EQ(prefs().getInt(Keys::TrashedDishes), burned);
        // Index 2 counts main food and index 3 entrees. Trashing must give the place back, or the
        // supply would stay blocked.
        EXPECT_EQ(
            MainGameController::mainIngredientsInfo.at(course == Course::Main ? 2 : 3).CurrentCount,
            0);
        EXPECT_TRUE(plate(course)->isEmpty());
    }
    // The stove is used again, and the new food must not take over the smoke of the burned one.
    const auto next = startCooking(Course::Main);
    EXPECT_EQ(next->state(), State::Cooking);
    EXPECT_FALSE(next->object()->find("Smoke")->isActiveInScene());
}

TEST_P(EveryKitchen, ADishThatNobodyWantsIsTrashedOnceAndThePlateServesAgain) {
    openWith({"MD1"});
    awaitOrder("MD1");
    make("M");
    const auto used = plate(Course::Main);
    const Vec2 home = used->object()->worldPosition();
    const Vec2 spot = lookAt(used->object())->rect.centre();
    game->tapAt(spot);
    // Too long a pause for a double tap, so the dish must still be on the plate after the second
    // tap.
    game->run(0.6f);
    game->tapAt(spot);
    EXPECT_TRUE(used->readyToServe());
    game->tapAt(spot);

    // On its way to the bin, the dish is out of reach.
    EXPECT_TRUE(used->isEmpty());
    // The plate is empty while the dish flies. Neither this dressing nor the two taps may start
    // another dish or trash a second one.
    press(Scene::find("Cooking/MD1"));
    game->tapAt(spot);
    game->tapAt(spot);
    game->run(1);
    EXPECT_EQ(MainGameController::moneyMade, 0);
    EXPECT_EQ(prefs().getInt(Keys::TrashedDishes), 1);
    // Restaurant 5 trashes without this sound.
    EXPECT_EQ(game->audio.timesPlayed("trash"), menu().restaurant == 5 ? 0 : 1);
    // Matters most where the plate itself flies to the bin, as in restaurant 2: it must be back on
    // its exact place.
    EXPECT_EQ(used->object()->worldPosition(), home);

    make("MD1");
    press(used);
    EXPECT_EQ(MainGameController::moneyMade, priceOf("MD1"));
}

TEST_P(EveryKitchen, FastCookAndBurnProofChangeTheTimes) {
    openWith({"D"});
    prefs().setFlag(Keys::isFastCookingSelected);
    prefs().setFlag(Keys::isBurnResistSelected);
    game->step(2);
    const auto item = startCooking(Course::Main);
    const std::string placed = foodLook(Course::Main);
    EXPECT_NEAR(awaitState(item, State::Cooked), menu().fastSeconds, fewFrames);
    // With the booster the food already looks cooked when it is placed, so its picture does not
    // change.
    EXPECT_EQ(foodLook(Course::Main), placed);
    game->step();
    EXPECT_TRUE(game->see("Cooking/Shield"));
    EXPECT_FALSE(game->see("Burning/Ring"));
    // Burn-proof food does burn in the end, after 100 seconds. The slack is doubled because a
    // frame has passed since it was cooked.
    EXPECT_NEAR(awaitState(item, State::Burned), 100, 2 * fewFrames);
    EXPECT_FALSE(game->see("Cooking/Shield"));
}

TEST_P(EveryKitchen, BoostersChosenMidwayReachWhatIsOnTheStove) {
    openWith({"D"});
    const auto item = startCooking(courses().back());
    game->run(0.5f);
    prefs().setFlag(Keys::isFastCookingSelected);
    // Half a second has been cooked already. Where the booster takes 1 second, 0.5 remains; where
    // it takes 0, the food is done at once.
    EXPECT_NEAR(awaitState(item, State::Cooked), menu().fastSeconds / 2, fewFrames);
    game->step(2);
    EXPECT_EQ(Scene::find(fmt::format("Timer{}_1/Cooking", item->dishID))->isActive(),
              menu().restaurant == 0);

    // Brings the food to about its last second before burning, so the second booster is chosen
    // with the warning already up.
    game->run(menu().burnSeconds - 1);
    EXPECT_TRUE(game->see("Burning/Ring"));
    EXPECT_EQ(game->see("Burning/Warning").has_value(), menu().restaurant != 7);
    prefs().setFlag(Keys::isBurnResistSelected);
    game->run(20);
    EXPECT_EQ(item->state(), State::Cooked);
    EXPECT_FALSE(game->see("Burning/Ring"));
}

TEST_P(EveryKitchen, DoubleCreditPaysTwiceForADishAndADrink) {
    openWith({"MD1,D"}, {{"isDoubleProfitSelected", "true"}});
    awaitOrder("MD1");
    make("MD1");
    // Gives the first cup time to fill, so dish and drink can be handed over one after the other.
    game->run(GameData::DrinkPrepTime);
    press(plate(Course::Main));
    game->tap("Cup1");
    EXPECT_EQ(MainGameController::moneyMade, 2 * (priceOf("MD1") + GameData::DrinkProductPrice));
}

TEST_P(EveryKitchen, CandiesCupcakeAndTimeFreezeWork) {
    launch();
    LevelChoice timed = lastLevel(menu().restaurant);
    // Steps back from the last level to the nearest one limited by time, since the test needs a
    // clock to freeze.
    const auto& levels = GameData::restaurantAt(GameData::positionOf(timed.restaurant)).levels;
    while (levels.at(timed.level).StarsData.front().limitType != LimitType::time) --timed.level;
    play(timed, {{"HighestUnlockedLevel", GameData::totalLevels - 1},
                 {"CandyCount", 1},
                 {"CupCakeCount", 1},
                 {"diamondsCount", 5}});
    const Ref<CustomerController> customer = awaitSeatedCustomer();
    game->run(3);

    game->tap("Boosters/Candies");
    game->tap("FreezeTime");
    const float patience = customer->patienceShare();
    game->run(5);
    // Compared exactly: during the freeze, patience must not fall at all.
    EXPECT_EQ(customer->patienceShare(), patience);
    EXPECT_EQ(game->textOf("Clock/Label"), "Freezed");

    game->run(6);
    game->tap("Boosters/Cupcake");
    game->run(0.5f);
    // Measured against the value from the freeze, so the cupcake must give back more than was lost
    // since then.
    EXPECT_GT(customer->patienceShare(), patience);
}

TEST_P(EveryKitchen, AutoServeSendsEachDishOnce) {
    openWith({"M", "M", "MD1"});
    awaitOrder("MD1");
    make("M");
    level().AutoServeCheck();
    game->run(0.5f);
    EXPECT_TRUE(plate(Course::Main)->isEmpty());
    // Two customers want M, so a dish sent to both would show as twice the price.
    EXPECT_EQ(MainGameController::moneyMade, priceOf("M"));

    game->run(4);
    make("M");
    // No sweep is called and no plate is pressed this time; the dish has to go out by itself.
    game->run(0.5f);
    EXPECT_EQ(MainGameController::moneyMade, 2 * priceOf("M"));
}

TEST_P(EveryKitchen, EveryBoughtStoveAndPlateCanBeFilledAndReachedOnPhoneAndTablet) {
    for (const Vec2 size : {Vec2{1334, 750}, Vec2{1024, 768}}) {
        launch({.size = size});
        enterLevel(*game, lastLevel(menu().restaurant));
        takeOver({"D"});
        for (const auto& source : Scene::findComponents<MainIngredientsHandler>()) {
            if (!source->fillsStoves()) continue;
            // One press for each place fills them all, after which the supply must refuse.
            for (std::size_t i = 0; i < source->places().size(); ++i) press(source);
            EXPECT_FALSE(source->canAct());
        }
        game->run(std::max(GameData::MainPreprTime, GameData::AptzrPrepTime) + fewFrames);

        std::vector<Sighting> seen;
        for (const auto& area : Scene::findComponents<TapArea>()) {
            if (!area->object()->isWithin(Scene::find("Cooking"))) continue;
            const auto sighting = lookAt(area->object());
            ASSERT_TRUE(sighting && sighting->tappable) << area->object()->path();
            // Compares each area with those before it, so each pair is checked once. Overlap is
            // judged by its narrower side: a shared strip of 30 by 3 passes, one of 30 by 5 does
            // not.
            for (const Sighting& other : seen) {
                const Vec2 shared = sighting->rect.intersection(other.rect).size();
                EXPECT_LT(std::min(shared.x, shared.y), 4)
                    << area->object()->path() << other.object->path();
            }
            seen.push_back(*sighting);
        }
    }
}

// The prefix is left empty, so a test's name ends in the folder alone, as in /bakery.
INSTANTIATE_TEST_SUITE_P(, EveryKitchen, ::testing::ValuesIn(menus),
                         ::testing::PrintToStringParamName());

} // namespace
} // namespace skillet
