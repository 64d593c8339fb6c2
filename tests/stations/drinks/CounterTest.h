/// The fixture for the drink and side stations: a shipped kitchen in which every customer orders
/// the same thing.
#pragma once

#include "core/GameData.h"
#include "core/SharedPreferences.h"
#include "harness/Progress.h"
#include "level/MainGameController.h"
#include "level/customers/CustomerController.h"
#include "level/delivery/Serving.h"
#include "support/GameTest.h"
#include "support/StagedTip.h"

#include <algorithm>

namespace skillet {

class CounterTest : public GameTest {
protected:
    /// The restaurant's last level, with both machines at that upgrade level.
    void open(int restaurant, const std::string& order, int upgrade = maxUpgradeLevel,
              int level = -1) {
        launch();
        const int position = GameData::positionOf(restaurant);
        const int last = GameData::LevelsInRestaurants.at(position) - 1;
        writeProgress({restaurant, last});
        for (const auto machine : {itemNameInCode::DM, itemNameInCode::SM})
            prefs().setInt(SharedPreferences::kitchenUpgrade(machine, position), upgrade);
        startLevel(*game, {restaurant, level < 0 ? last : level});
        std::ranges::fill(GameData::customersOrder, order);
    }

    Ref<CustomerController> awaitCustomer(std::string_view code) {
        EXPECT_TRUE(game->runUntil([&] { return Serving::chooseCustomer(code) != nullptr; }));
        return Serving::chooseCustomer(code);
    }
    static int sold() { return prefs().getInt(SharedPreferences::SoldDishes); }
    static bool isAmong(int restaurant, std::initializer_list<int> restaurants) {
        return std::ranges::count(restaurants, restaurant) > 0;
    }
};

} // namespace skillet
