/// Each upgrade of a drink machine or a side cooker brings one more unit: the cups and places that
/// show are the ones that fill and serve, and the locks stand on the rest.
#include "stations/drinks/CounterTest.h"
#include "stations/drinks/cups/DrinkTapHandler.h"
#include "stations/drinks/sides/SideDish.h"
#include "stations/drinks/sides/SideOrderHandler.h"

namespace skillet {
namespace {

// Level 0 already has one unit, so there is one unit more than the highest level number.
constexpr int unitsPerStation = maxUpgradeLevel + 1;

class StationUpgradeTest : public CounterTest,
                           public ::testing::WithParamInterface<std::tuple<int, int>> {
protected:
    const int restaurant = std::get<0>(GetParam());
    const int upgrade = std::get<1>(GetParam());
    const int bought = upgrade + 1;

    /// Unit n of the station, and the lock that stands in its place until it is bought.
    void expectBoughtUnits(std::string_view station, std::string_view unit) {
        for (int number = 1; number <= unitsPerStation; ++number) {
            SCOPED_TRACE(fmt::format("{} {}", unit, number));
            const bool isBought = number <= bought;
            // Unbought units must exist in the scene as inactive objects, because the result of
            // the lookup is used without a check. With upgrade 1, units 1 and 2 are active and
            // unit 3 is not.
            EXPECT_EQ(Scene::find(fmt::format("{}{}", unit, number))->isActiveInScene(), isBought);
            // The first unit is there from level 0, so no lock is looked for in its place.
            if (number > 1) {
                EXPECT_EQ(game->see(fmt::format("{}/Lock{}", station, number)).has_value(),
                          !isBought);
            }
        }
    }
    void expectSweepServes(int dishes) {
        // Switched on only now, so that the units are still full while the checks before this call
        // look at them.
        MainGameController::Instance->AutoServe = true;
        CustomerController::AutoServeCheck();
        EXPECT_EQ(sold(), dishes);
    }
};

// GoogleTest needs a distinct name of letters, digits and underscores for each case; restaurant 4
// with upgrade 1 becomes Restaurant4AtLevel1.
std::string name(const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
    return fmt::format("Restaurant{}AtLevel{}", std::get<0>(info.param), std::get<1>(info.param));
}

using DrinkMachineUpgradeTest = StationUpgradeTest;

TEST_P(DrinkMachineUpgradeTest, ShowsFillsAndServesOneCupPerLevel) {
    open(restaurant, "D,D,D", upgrade);
    awaitCustomer("D");
    // The cups fill without a tap, so running the clock past the preparation time is enough. The
    // side cooker below has to be tapped first.
    game->run(GameData::DrinkPrepTime + 0.2f);
    expectBoughtUnits("Drinks", "Drinks/Cups/Cup");
    for (int number = 1; number <= unitsPerStation; ++number) {
        const std::string path = fmt::format("Drinks/Cups/Cup{}", number);
        // Being ready and being within reach of a finger are checked apart, since a filled cup
        // could still be covered by something else.
        EXPECT_EQ(Scene::find(path)->get<DrinkTapHandler>()->isReady(), number <= bought) << path;
        EXPECT_EQ(game->canTap(path), number <= bought) << path;
    }
    expectSweepServes(bought);
}

// Each restaurant is paired with each upgrade level. The end of the range is exclusive, so the
// last level is unitsPerStation - 1.
INSTANTIATE_TEST_SUITE_P(Kitchens, DrinkMachineUpgradeTest,
                         ::testing::Combine(::testing::ValuesIn(GameData::restaurantUnlockOrder),
                                            ::testing::Range(0, unitsPerStation)),
                         name);

using SideCookerUpgradeTest = StationUpgradeTest;

TEST_P(SideCookerUpgradeTest, ShowsFillsAndServesOnePlacePerLevel) {
    // The order names three sides, as many as the top level has places, so that the sweep at the
    // end can serve every dish.
    open(restaurant, "S,S,S", upgrade);
    awaitCustomer("S");
    const Ref<SideOrderHandler> cooker =
        Scene::find("Sides/Open/Cooker/Body")->get<SideOrderHandler>();
    game->tap("Sides/Open/Cooker/Body");
    game->run(cooker->cookingSeconds() + 0.1f);
    expectBoughtUnits("Sides", "Sides/Open/Slot");

    std::vector<Ref<SideDish>> ready = Scene::findComponents<SideDish>();
    std::erase_if(ready, [](const SideDish* dish) { return !dish->isServeable(); });
    // The signed size compares with an int without a mix of signed and unsigned values.
    EXPECT_EQ(std::ssize(ready), bought);
    for (const SideDish* dish : ready) {
        const auto seen = lookAt(dish->object());
        // An object that cannot be seen yields an empty result, so that is tested first and fails
        // the check instead of being dereferenced.
        EXPECT_TRUE(seen && seen->tappable) << dish->object()->path();
    }
    expectSweepServes(bought);
}

// The Baker’s Table and Cakeflix sell no sides, and their cooker never opens.
INSTANTIATE_TEST_SUITE_P(Kitchens, SideCookerUpgradeTest,
                         ::testing::Combine(::testing::Values(8, 0, 5, 7, 4, 2),
                                            ::testing::Range(0, unitsPerStation)),
                         name);

} // namespace
} // namespace skillet
