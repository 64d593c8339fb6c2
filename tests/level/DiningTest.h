/// The fixture for tests that wait on customers without cooking: it starts a level with the orders
/// that the test names, and hands items straight to the serving routine.
#pragma once

#include "core/GameData.h"
#include "core/SharedPreferences.h"
#include "harness/Progress.h"
#include "level/MainGameController.h"
#include "level/TargetHandler.h"
#include "level/customers/CustomerController.h"
#include "level/customers/CustomerOrderData.h"
#include "level/delivery/Serving.h"
#include "support/GameTest.h"

#include <algorithm>

namespace skillet {

class DiningTest : public GameTest {
protected:
    /// The first customers order these. The level has no condition and a coins target out of reach.
    void open(const GameData::Texts& orders, LevelChoice choice = {6, 5, 0}) {
        enterLevel(launch(), choice);
        prefs().setFlag(SharedPreferences::RateUs);
        std::ranges::copy(orders, GameData::customersOrder.begin());
        GameData::MainTarget = "coins";
        TargetHandler::coins = 9999;
        TargetHandler::nlc = TargetHandler::burn = TargetHandler::trash = TargetHandler::unset;
    }

    Ref<CustomerController> awaitOrderOf(std::string_view code) {
        EXPECT_TRUE(game->runUntil([&] { return Serving::chooseCustomer(code) != nullptr; }))
            << code;
        return Serving::chooseCustomer(code);
    }

    /// Waits for somebody who wants that code, and serves it.
    Ref<CustomerController> serve(std::string_view code) {
        const Ref<CustomerController> customer = awaitOrderOf(code);
        const Order& order = *MainGameController::Instance->OrderData->find(code);
        if (code == "D")
            Serving::serveDrink(*customer, {});
        else if (code == "S")
            Serving::serveSide(*customer, {});
        else
            Serving::serveDish(*customer, code, order.IngredientIDs, {});
        return customer;
    }
};

} // namespace skillet
