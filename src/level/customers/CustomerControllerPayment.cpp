/// How a customer takes an item and pays for it.
#include "core/SharedPreferences.h"
#include "level/AutoServer.h"
#include "level/MainGameController.h"
#include "level/customers/CustomerAnimation.h"
#include "level/customers/CustomerController.h"
#include "level/customers/CustomerOrderData.h"
#include "level/customers/Prices.h"

#include <algorithm>

namespace skillet {
namespace {

using Keys = SharedPreferences;

// Patience drains at 1.2 a second, so this buys the customer roughly four more seconds.
constexpr float patiencePerItem = 5;

void count(std::initializer_list<Keys::Key> counters) {
    for (const Keys::Key& counter : counters) prefs().increment(counter);
}

} // namespace

// Called from goToSeat once the customer has sat for a moment. Stations whose object is not active
// in the scene are passed over.
void CustomerController::AutoServeCheck() {
    const MainGameController& level = *MainGameController::Instance;
    for (const auto* stations : {&level.Plates, &level.Drinks, &level.Sides}) {
        for (const Ref<SceneObject>& station : *stations) {
            if (station->isActiveInScene()) station->get<AutoServer>()->AutoServe();
        }
    }
}

// The ids come by value because they are sorted here: the menu lists ascend, so a plate of 4, 3
// matches an item of 3, 4. Each code in customerOrder must be on the menu, as the result of find
// is dereferenced unchecked.
bool CustomerController::ReceiveOrder(std::vector<int> ids) {
    std::ranges::sort(ids);
    const CustomerOrderData& menu = *MainGameController::Instance->OrderData;
    const auto match = std::ranges::find_if(customerOrder, [&](const std::string& code) {
        return menu.find(code)->IngredientIDs == ids;
    });
    // Drinks and side orders have empty ingredient lists, so without the first test an empty plate
    // would match one of them.
    if (ids.empty() || match == customerOrder.end()) return false;

    // Whatever follows the "M" or the "A" is a dressing.
    if (match->size() > 1) count({Keys::C_ToppingsServed});
    count({Keys::SoldDishes, Keys::C_DishesServed, Keys::AC_ServdDishs});
    return accept(*match, CalculatePriceIndex(ids, MainGameController::Instance->resIndex));
}

// The counters move only after accept has found a drink in the order; a refused drink changes
// nothing.
bool CustomerController::ReceiveDrinkOrder() {
    if (!accept("D", GameData::DrinkProductPrice)) return false;
    count({Keys::SoldDishes, Keys::AC_ServdDrnk, Keys::C_DrinksServed});
    return true;
}

bool CustomerController::ReceiveSideOrder() {
    if (!accept("S", GameData::SideProductPrice)) return false;
    count({Keys::SoldDishes, Keys::AC_ServdDishs, Keys::C_DishesServed});
    return true;
}

// Removes a single entry, so an order with the same code twice needs two serves.
bool CustomerController::UpdateCustomerRemainingOrderDisplay(std::string_view code) {
    const auto item = std::ranges::find(customerOrder, code);
    if (item == customerOrder.end()) return false;
    customerOrder.erase(item);
    return true;
}

// The code may be a view of a string inside customerOrder, as it is when ReceiveOrder calls. The
// erase can overwrite that string, so do not read the code after the first line.
bool CustomerController::accept(std::string_view code, int price) {
    if (!UpdateCustomerRemainingOrderDisplay(code)) return false;
    animation->StartCollectOrderAnimation();
    SettleCurrentItemCost(prefs().isSet(Keys::isDoubleProfitSelected) ? 2 * price : price);
    return true;
}

// Expects the item to be gone from customerOrder already, since an empty order is what sends the
// customer away. CheckCustomerCoins later reads hasPaid.
void CustomerController::SettleCurrentItemCost(int cost) {
    hasPaid = true;
    MainGameController::moneyMade += cost;
    MainGameController::totalMoneyMade += cost;
    if (customerOrder.empty()) {
        PlaySfx(SoundsType::Leave);
        start(Leave());
        count({Keys::AC_ServdCust, Keys::C_CustomerServed});
    } else {
        PlaySfx(SoundsType::CollectOrder);
        currentCustomerPatience += patiencePerItem;
    }
}

} // namespace skillet
