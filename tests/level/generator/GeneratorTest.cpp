/*
 * Runs the level generator on the game's own restaurants and checks what it leaves in the static
 * fields of GameData and TargetHandler. Most tests first write progress or a preference, then call
 * generate, which picks the restaurant and the level before it asks for the data. The checks
 * therefore read state that the latest call shares with the whole process, and they have to follow
 * that call. The pools and the dealing of orders are also tried directly, through ReachedItems and
 * dealOrders, where the expected counts can be worked out by hand.
 */
#include "core/GameData.h"
#include "core/SharedPreferences.h"
#include "engine/content/Parse.h"
#include "frontend/levels/NewLevelPopup.h"
#include "harness/Progress.h"
#include "level/TargetHandler.h"
#include "level/generator/DataAutoGeneration.h"
#include "level/generator/OrderDealer.h"
#include "support/GameTest.h"

#include <algorithm>

namespace skillet {
namespace {

class GeneratorTest : public GameTest {
protected:
    void SetUp() override { launch(); }

    static void generate(int restaurant, int level) {
        DataAutoGeneration::instance->SelectRestaurant(restaurant);
        NewLevelPopup::resLevel = level;
        DataAutoGeneration::instance->GetDataBtnPressed();
    }

    /// "MD1D2" needs M, MD1 and MD2.
    static void expectMakeable(std::string_view code, const Restaurant& menu, int openLevels) {
        const std::string base(code.substr(0, 1));
        std::vector<std::string> parts{base};
        // One character names the base and each topping takes two, so the steps start at 1 and go
        // by two: "MD1D2" is cut at 1 and at 3.
        for (std::size_t at = 1; at < code.size(); at += 2)
            parts.push_back(base + std::string(code.substr(at, 2)));
        for (const std::string& part : parts)
            EXPECT_LE(menu.itemUnlocks.unlockLevelOf(parse<itemNameInCode>(part)), openLevels)
                << code;
    }

    // Each customer orders one item of one part, so every order comes from the first pool.
    static StarData singleItems(int customers) {
        StarData tier;
        tier.CustomerOrder.assign(customers, {{1}});
        return tier;
    }
};

TEST_F(GeneratorTest, EveryTierOrdersWhatItsKitchenCanMakeByThen) {
    for (int global = 0; global < GameData::totalLevels; ++global) {
        const Restaurant& menu = GameData::restaurantAt(GameData::positionOfGlobalLevel(global));
        const int level = GameData::levelInRestaurant(global);
        writeProgress({menu.restaurantNumber, level});
        // The count runs one past the last tier: there the remainder is 0, and the fully won level
        // is generated as its first tier again.
        for (int wins = 0; wins <= Levels::tiers; ++wins) {
            SCOPED_TRACE(fmt::format("{}, level {}, {} wins", menu.restaurantName, level, wins));
            prefs().setInt(SharedPreferences::levelState(menu.restaurantNumber, level), wins);
            // Emptied so that the three extras counted below can only come from this call.
            GameData::outOfCustomersOrder.clear();
            generate(menu.restaurantNumber, level);

            const StarData& tier = menu.levels[level].StarsData[wins % Levels::tiers];
            // A timed tier repeats its customers three times, so 5 listed customers give 15
            // orders.
            const std::size_t rounds = tier.limitType == LimitType::time ? 3 : 1;
            ASSERT_EQ(GameData::StarsScore[0], tier.objective);
            ASSERT_EQ(GameData::TargetType.size(),
                      tier.conditionType == ConditionType::none ? 1U : 2U);
            ASSERT_EQ(GameData::customersOrder.size(), tier.CustomerOrder.size() * rounds);
            ASSERT_EQ(GameData::outOfCustomersOrder.size(), 3U);
            for (const std::string& extra : GameData::outOfCustomersOrder)
                EXPECT_GT(std::ranges::count(GameData::customersOrder, extra), 0);

            for (std::size_t customer = 0; customer < tier.CustomerOrder.size(); ++customer) {
                std::vector<int> sizes;
                for (const std::string_view code : splitList(GameData::customersOrder[customer])) {
                    // The size in parts: "M" gives (1 + 1) / 2 = 1 and "MD1D2" gives (5 + 1) / 2 =
                    // 3.
                    sizes.push_back(static_cast<int>(code.size() + 1) / 2);
                    // Unlock levels count from 1 and `level` from 0, hence the one added.
                    expectMakeable(code, menu, level + 1);
                }
                ASSERT_EQ(sizes, tier.CustomerOrder[customer].CustomerOrder);
            }
        }
    }
}

TEST_F(GeneratorTest, AReplayOrdersAllThatHasBeenReached) {
    writeProgress({2, 0});
    EXPECT_EQ(DataAutoGeneration::reachedLevel(2), 1);
    writeProgress({2, 19});
    // Level 0 is generated while the save stands at 19; the station level follows the save.
    generate(2, 0);
    EXPECT_EQ(DataAutoGeneration::stationLevel(2), 19);

    const auto sellsSides = [](int level) {
        return std::ranges::count(ReachedItems{2, level}.pool(GameData::restaurant(2), 1), "S") > 0;
    };
    // "S" joins the pool exactly at 19, so both sides of that step are tried.
    EXPECT_FALSE(sellsSides(18));
    EXPECT_TRUE(sellsSides(19));
}

TEST_F(GeneratorTest, PricesFollowTheRestaurantBeingGeneratedNotTheOneJustPlayed) {
    // Entering a level of restaurant 6 first fills the shared fields with its values, which the
    // call for restaurant 1 must replace.
    enterLevel(*game, {6, 14});
    generate(1, 0);
    const KitchenUpgradeInfo* cake =
        GameData::restaurant(1).kitchenUpgrades.find(itemNameInCode::M);
    EXPECT_EQ(GameData::MainProductPrice, cake->effect(UpgradeEffect::price)->Levels[0]);
    EXPECT_GT(GameData::AptzrPrepTime, 0);
}

TEST_F(GeneratorTest, TheDirectedFirstPlayGetsOnlyItsCoinTarget) {
    prefs().setFlag(SharedPreferences::DirectedGamePlay, false);
    generate(6, 0);
    EXPECT_EQ(TargetHandler::coins, GameData::coins);
    EXPECT_EQ(TargetHandler::time, TargetHandler::unset);

    prefs().setFlag(SharedPreferences::DirectedGamePlay);
    // The same level again, so that only the flag can account for the time target.
    generate(6, 0);
    EXPECT_EQ(TargetHandler::time, GameData::limit);
}

TEST_F(GeneratorTest, TheForcedFoodTakesItsShareAndThePoolSplitsTheRest) {
    const OrderPools pools{{{"M", "D", "A"}}};
    StarData tier = singleItems(7);
    auto orders = dealOrders(tier, pools);
    // Seven orders over three foods come to two each and one more.
    for (const std::string& code : pools[0]) EXPECT_GE(std::ranges::count(orders, code), 2);

    tier.FoodSpawn = {.oneOrder = true, .FoodName = itemNameInCode::D, .percent = 50};
    orders = dealOrders(tier, pools);
    // Half of 7 is 3.5, cut to 3; the other four orders go to M and A alone, two each.
    EXPECT_EQ(std::ranges::count(orders, "D"), 3);
    EXPECT_EQ(std::ranges::count(orders, "M"), 2);
    EXPECT_EQ(std::ranges::count(orders, "A"), 2);
}

TEST_F(GeneratorTest, ALevelThatCannotBePlayedIsNamed) {
    writeProgress({6, 0});
    try {
        // Its three-part conchas need toppings that this save has not reached.
        generate(6, 14);
        FAIL() << "the level was generated";
    } catch (const ContentError& error) {
        // Caught by hand and not with EXPECT_THROW, because the text has to name the restaurant,
        // the level and the tier.
        EXPECT_TRUE(
            std::string_view(error.what()).starts_with("The Baker’s Table, level 14, tier 0"));
    }
    // The levels of this restaurant end at 14.
    EXPECT_THROW(generate(6, 15), ContentError);
}

} // namespace
} // namespace skillet
