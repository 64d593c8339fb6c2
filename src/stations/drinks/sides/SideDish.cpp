/*
 * Serves a finished side order: a tap, or AutoServe through the same onTap, looks for a customer,
 * hands the dish over and lets the subclass empty itself through vacate. Without a taker the dish
 * stays serveable, though the tap sound has played.
 */
#include "stations/drinks/sides/SideDish.h"

#include "core/audio/AudioController.h"
#include "engine/draw/Image.h"
#include "level/MainGameController.h"
#include "level/customers/CustomerController.h"
#include "level/delivery/Serving.h"
#include "platform/Log.h"

namespace skillet {

void SideDish::check() const {
    if (!object()->get<Sprite>()) throw ValueError("a side dish needs a Sprite");
}

void SideDish::onTap() {
    if (isServeable() && !MainGameController::gameIsFinished) checkCorrectOrderPlacement();
}

void SideDish::AutoServe() {
    if (MainGameController::Instance->AutoServe) onTap();
}

void SideDish::checkCorrectOrderPlacement() {
    AudioController::play(Sound::IngCookedTap, object());
    if (!Serving::hasCustomers()) return Log::info("No customer");
    const Ref<CustomerController> customer = Serving::chooseCustomer("S");
    if (!customer) return Log::info("Side Order not delivered to customer");
    Log::info("Side Order delivered to customer");
    MoveSideOrderToCustomer(*customer);
}

void SideDish::MoveSideOrderToCustomer(CustomerController& customer) {
    Serving::serveSide(customer, object()->worldPosition());

    // Finished dishes count until they are served: at 3 of 3, a serve leaves 2 and lets the cooker
    // place again.
    MainGameController::SideOrderInfo& capacity = MainGameController::sideOrderInfo.front();
    --capacity.CurrentCount;
    capacity.CanCreate = true;
    // This comes last because vacate may detach and destroy the object whose position is used
    // above.
    vacate();
}

} // namespace skillet
