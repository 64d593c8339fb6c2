/// How the level controller brings customers in and keeps their seats.
#include "core/GameTimeManager.h"
#include "core/SharedPreferences.h"
#include "level/MainGameController.h"
#include "level/customers/CustomerAnimation.h"
#include "level/customers/CustomerController.h"

#include <algorithm>

namespace skillet {
namespace {

using Keys = SharedPreferences;

// Brings reused models to free seats, at least `delay` seconds apart, and keeps a seat shut until
// its coins are dealt with. `admitCustomer` runs in the controller's frame and picks the seat,
// `CreateCustomer` takes it, and `chooseModel` finds a model that is not in use. When a customer
// leaves, the pile at the seat appears, and a slow routine later marks it as collected. A seat
// needs both its entry in `availableSeatForCustomers` and its saved coin flag before it is filled
// again.
constexpr float doorX = -11;
constexpr float customerHalfWidth = 1.5f;
constexpr int drinkCustomerSeat = 2;
constexpr float secondsBetweenPileChecks = 4.5f;
constexpr float secondsToFreeSeat = 1.1f;

bool isAway(const Ref<SceneObject>& model) {
    return !model->isActive();
}

/// Shows the model just outside the view, ready to walk to the seat.
Ref<CustomerController> bringToDoor(SceneObject& model, int seat, Vec2 seatPosition) {
    // With the view's left edge at -12 the model starts at -13.5; with the edge at -9 it starts at
    // -11, because `doorX` lies further out than -10.5.
    model.setWorldPosition(
        {std::min(doorX, Screen::visibleWorld().min.x - customerHalfWidth), seatPosition.y});
    model.rotation = 0;
    model.setActive(true);
    const Ref<CustomerController> customer = model.get<CustomerController>();
    customer->setEnabled(true);
    model.get<CustomerAnimation>()->setEnabled(true);
    customer->mySeat = seat;
    customer->destination = seatPosition;
    return customer;
}

/// Draws a model that is none of the last five, and remembers it.
int drawFreshModel(int models) {
    // The five letters match no model, so the first draw is from all of them. With seven models
    // and "03142" saved, 5 or 6 can come, and drawing 5 saves "31425". Fewer than six models could
    // leave nothing to draw from.
    const std::string recent = prefs().getString(Keys::LastCustomers, "aaaaa");
    std::string fresh;
    // NOLINTNEXTLINE(bugprone-too-small-loop-variable): content has at most ten models.
    for (char digit = '0'; digit < '0' + models; ++digit) {
        if (recent.find(digit) == std::string::npos) fresh += digit;
    }
    const char drawn = Random::pick(fresh);
    prefs().setString(Keys::LastCustomers, recent.substr(1) + drawn);
    return drawn - '0';
}

Routine RemoveCoinsIfUserDontPick(std::size_t seat) {
    AWAIT(Wait::seconds(secondsToFreeSeat));
    prefs().setFlag(Keys::isCoinsCollected.at(seat));
}

} // namespace

void MainGameController::admitCustomer() {
    if (!canCreateNewCustomer || !isInPlay()) return;
    std::array<int, seats> freeSeats{};
    int freeCount = 0;
    for (int seat = 0; seat < seats; ++seat) {
        if (availableSeatForCustomers.at(seat)) freeSeats.at(freeCount++) = seat;
    }
    // IDs count from 0: of 10 customers, the last enters while the current ID is 8 and gets 9. The
    // other branch is also reached when all seats are taken, so `ShowOutOfCustomersPop` has to
    // make its own tests.
    if (freeCount > 0 && currentCustomerID < totalCustomers - 1) {
        CreateCustomer(freeSeats.at(Random::range(0, freeCount)));
    } else if (!outOfCustomersPopup->isActive() && !isTargetAchievedCountingCombo()) {
        ShowOutOfCustomersPop();
    }
}

void MainGameController::CreateCustomer(int seat) {
    const Keys::Key coinsCollected = Keys::isCoinsCollected.at(seat);
    // Leaves `canCreateNewCustomer` set, so the next frame tries again. Requiring a model that is
    // away also keeps `chooseModel` from looping for ever.
    if (!prefs().isSet(coinsCollected) || std::ranges::none_of(customers, isAway)) return;
    prefs().setFlag(coinsCollected, false);
    availableSeatForCustomers.at(seat) = false;
    canCreateNewCustomer = false;
    start(ReactiveCustomerCreation());

    const Ref<CustomerController> customer =
        bringToDoor(*chooseModel(), seat, seatPositions.at(seat));
    customer->customerID = ++currentCustomerID;
    customer->StarMovingCustomerTashreef();
    customer->SetCustomerOrder();
}

Routine MainGameController::ReactiveCustomerCreation() {
    AWAIT(Wait::seconds(delay));
    SetCustomerCreation();
}

/// A rejected draw is remembered too, so in the end every model comes up.
Ref<SceneObject> MainGameController::chooseModel() {
    while (true) {
        const int model = drawFreshModel(static_cast<int>(customers.size()));
        if (std::exchange(hadCustomer, true)) {
            if (isAway(customers.at(model))) return customers.at(model);
            continue;
        }
        Log::error("setting sad off");
        // Concerns the first customer alone. After a refusal `hadCustomer` is already set, so the
        // next draw takes the branch above, and the refused model is now among the last five and
        // cannot come straight back.
        if (model != custoemrToIgnore) return customers.at(model);
        Log::error("masala");
    }
}

// This visit takes no ID and leaves `currentCustomerID` as it is, so it does not use up one of
// `totalCustomers`.
void MainGameController::CreateDrinkCustomer() {
    Log::error("sending drink customer");
    SceneObject& model = GameTimeManager::isTablet() && drinkTutCustomerIpad
                             ? *drinkTutCustomerIpad
                             : *drinkTutCustomerIphone;
    const Ref<CustomerController> customer =
        bringToDoor(model, drinkCustomerSeat, seatPositions.at(drinkCustomerSeat));
    customer->isT2 = customer->isTC = true;
    customer->SetCustomerOrder();
    customer->StarMovingCustomerTashreef();
}

void MainGameController::showCoinsOfLeavers() {
    for (std::size_t seat = 0; seat < CollectableCoins.size(); ++seat) {
        if (!prefs().isSet(Keys::isCustomerLeaving.at(seat))) continue;
        prefs().setFlag(Keys::isCustomerLeaving.at(seat), false);
        CollectableCoins.at(seat)->setActive(true);
        // One pile a frame: if two customers leave together, the second flag stays set and is
        // handled in the next frame.
        return;
    }
}

Routine MainGameController::ShowMsgtoPickCoins() {
    while (true) {
        AWAIT(Wait::seconds(secondsBetweenPileChecks));
        for (std::size_t seat = 0; seat < CollectableCoins.size(); ++seat) {
            if (!CollectableCoins.at(seat)->isActive()) continue;
            start(RemoveCoinsIfUserDontPick(seat));
        }
    }
}

void MainGameController::DealWithCustomers() {
    for (const auto& customer : CustomerController::present()) {
        customer->LeavingAngry = true;
        customer->ForceLeave();
    }
}

} // namespace skillet
