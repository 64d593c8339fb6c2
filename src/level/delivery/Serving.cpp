/*
 * Picks the customer to serve and turns a served item into a combo count and a flight to the order
 * bubble. A station calls chooseCustomer and then one of the static serve methods. These tell the
 * customer first and then go through send, on the instance that onCreate registered. send claims
 * an icon in the bubble and hands it to a free handler.
 */
#include "level/delivery/Serving.h"

#include "level/MainGameController.h"
#include "level/customers/CustomerController.h"
#include "level/customers/CustomerOrderData.h"
#include "level/customers/OrderHolder.h"
#include "level/delivery/Combo.h"
#include "level/delivery/ComboEffect.h"
#include "level/delivery/DeliveryHandler.h"
#include "level/delivery/DeliveryPlateTarget.h"
#include "platform/Log.h"

#include <algorithm>

namespace skillet {

void Serving::describe(Fields& fields) {
    REQUIRED(combo);
    REQUIRED(comboEffects);
    REQUIRED(flights);
}

// send indexes comboEffects by the customer's seat, so the list needs one entry per seat.
void Serving::check() const {
    if (comboEffects.size() != MainGameController::seats)
        throw ValueError("comboEffects must name one effect for each seat");
}

bool Serving::hasCustomers() {
    return Scene::findWithTag("customer") != nullptr;
}

Ref<CustomerController> Serving::chooseCustomer(std::string_view code) {
    Ref<CustomerController> first;
    for (CustomerController* customer : CustomerController::present()) {
        // A tie keeps the first one found: creation times of 12, 8 and 8 pick the second customer.
        if (customer->wants(code) && (!first || customer->creationTime < first->creationTime))
            first = customer;
    }
    return first;
}

bool Serving::serveDish(CustomerController& customer, std::string_view code,
                        std::vector<int> ingredientIds, Vec2 from) {
    customer.ReceiveOrder(std::move(ingredientIds));
    return instance->send(customer, code, from);
}

bool Serving::serveDrink(CustomerController& customer, Vec2 from) {
    customer.ReceiveDrinkOrder();
    return instance->send(customer, "D", from);
}

bool Serving::serveSide(CustomerController& customer, Vec2 from) {
    customer.ReceiveSideOrder();
    return instance->send(customer, "S", from);
}

bool Serving::send(CustomerController& customer, std::string_view code, Vec2 from) {
    // The combo counts before an icon is claimed, so an item without a free icon still adds to the
    // series.
    if (combo->CheckCombo()) {
        Log::error("combo done");
        comboEffects.at(customer.mySeat)->PlayAnim(combo->comboItemsCount);
    }

    const Ref<DeliveryPlateTarget> icon = customer.CustomerOrderHolder->claim(code);
    if (!icon) return false;
    const auto flight =
        std::ranges::find_if(flights, [](const DeliveryHandler* each) { return each->isFree(); });
    if (flight == flights.end()) {
        // A leaving customer waits for this icon, so it must close even without a flight.
        icon->close();
    } else {
        // The picture comes from the order's entry, so the code must be one that OrderData knows.
        const Order* order = MainGameController::Instance->OrderData->find(code);
        (*flight)->DeliverOrder(order->OrderSprite, from, *icon);
    }
    return true;
}

} // namespace skillet
