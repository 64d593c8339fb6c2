/// A customer's way through the restaurant: in, waiting, and out.
#include "core/GameData.h"
#include "core/SharedPreferences.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "level/DirectedTutorial.h"
#include "level/MainGameController.h"
#include "level/TargetHandler.h"
#include "level/TextTutorial.h"
#include "level/customers/CustomerController.h"
#include "level/customers/FirstServedMarkers.h"
#include "level/customers/OrderHolder.h"
#include "level/customers/PatienceMeter.h"
#include "level/hud/TopBar.h"
#include "level/popups/SaveMeMessagePopup.h"

#include <algorithm>
#include <cmath>

namespace skillet {
namespace {

using Keys = SharedPreferences;

// World units and seconds.
constexpr float speed = 6;
constexpr float bobHeight = 0.125f;
constexpr float bobRadiansPerSecond = 10;
// The least distance to walk; walkOut goes further on a wide screen.
constexpr float exitX = 12;
constexpr float halfWidth = 1.5f;
constexpr float drinkCustomerCueX = 7;

// A patience of 60, for example, lasts 50 seconds if it is never held or refilled.
constexpr float patienceLostPerSecond = 1.2f;
constexpr float autoServeDelay = 0.25f;
constexpr float pauseBeforeLeaving = 0.3f;
constexpr float pauseBeforeWalking = 0.2f;

constexpr Vec2 likeSwell{0.8f};
constexpr float likeSwellSeconds = 0.3f;
constexpr Vec2 likeArrivalScale{0.34f};
constexpr float likeFlightSeconds = 0.7f;

/// The directed tutorial's step for the drink customer, by position. The last three have none.
constexpr std::array drinkTutorialSteps{6, 3, 10, 10, 10};

} // namespace

// Walks in, sits down, and then gives the stations a chance to serve. A customer who reaches the
// seat after the game has finished, or while leaving, does not sit but keeps walking.
Routine CustomerController::goToSeat() {
    while (true) {
        walkOneStep(speed);
        const bool arrived = object()->worldPosition().x >= destination.x;
        if (arrived && !MainGameController::gameIsFinished && !isLeaving) break;
        AWAIT(Wait::nextFrame());
    }
    // The last step may overshoot the seat, so takeSeat puts the customer exactly on it.
    takeSeat();
    AWAIT(Wait::seconds(autoServeDelay));
    AutoServeCheck();
}

// The isOnSeat flag has to be set before PatienceBar starts, because that routine runs only as
// long as the flag holds.
void CustomerController::takeSeat() {
    object()->setWorldPosition(destination);
    isOnSeat = true;
    setWalking(false);
    PlaySfx(SoundsType::Arive);
    start(PatienceBar());
    requestBubble->setActive(true);

    const int position = MainGameController::Instance->resIndex;
    // Positions past the end of the table are skipped; position 1, for example, shows step 3.
    if (isT2 && position < std::ssize(drinkTutorialSteps))
        DirectedTutorial::show(drinkTutorialSteps.at(position));
    // An earlier flight to the top bar leaves the icon moved, shrunk and hidden, so it is put back
    // in place before it is shown again.
    if (GameData::MainTarget == "likes") {
        SceneObject& like = *LikeIconOnPatienceBar->object();
        like.position = likeAtRest.position;
        like.scale = likeAtRest.scale;
        like.setActive(true);
    }
    TextTutorial::checkOrder(customerOrder);
}

// The arms show only on a seated customer.
void CustomerController::setWalking(bool walking) {
    // Those who walk pass behind those who are seated.
    object()->order = walking ? seatedOrder - 1 : seatedOrder;
    arms->setActive(!walking);
}

// The step in x depends on the frame time, but the height is worked out afresh from the clock, so
// it cannot drift. The timeVariance shifts the phase of the bob.
void CustomerController::walkOneStep(float unitsPerSecond) {
    const float x = object()->worldPosition().x + unitsPerSecond * Time::delta();
    // The bob stays below the seated height, so that the body's lower edge never clears the
    // counter.
    const float bob = std::sin(bobRadiansPerSecond * (Time::now() + timeVariance)) - 1;
    // The sine less one runs from -2 to 0, so the body moves between 0.25 below the seated height
    // and that height itself.
    object()->setWorldPosition({x, destination.y + bobHeight * bob});
}

// Runs once per frame while the customer is seated. Held patience stops the drain, but the bar is
// still drawn.
Routine CustomerController::PatienceBar() {
    while (isOnSeat) {
        if (!isPatienceHeld()) {
            // While this flag is set, patience is put back to full in each frame instead of
            // draining.
            if (prefs().isSet(Keys::isPatienceFilled))
                currentCustomerPatience = customerPatience;
            else
                currentCustomerPatience -= patienceLostPerSecond * Time::delta();
        }
        patienceBar->show(patienceShare());
        // Leave clears isOnSeat, and that ends this loop.
        if (currentCustomerPatience <= 0) runOutOfPatience();
        AWAIT(Wait::nextFrame());
    }
}

// LeavingAngry is set before Leave starts, because Leave reads it to decide whether to wait for
// items still on their way.
void CustomerController::runOutOfPatience() {
    if (TargetHandler::nlc != TargetHandler::unset) ShowCustomerLeavingMsg();
    stopCandyRain();
    PlaySfx(SoundsType::Angry);
    LeavingAngry = true;
    start(Leave());
    prefs().increment(Keys::AC_LossCust);
    prefs().increment(Keys::C_LossCustomer);
    MainGameController::didLossCustomer = true;
}

// Does nothing when at most one customer remains. The dark image appears only if the message was
// really shown; Leave hides it again after its first pause.
void CustomerController::ShowCustomerLeavingMsg() {
    if (prefs().getInt(Keys::NoOfRemainingCustomers) <= 1) return;
    if (!MainGameController::Instance->showSaveMessage(SaveMeMessagePopup::customerLost)) return;
    canShowLeavingMsg = true;
    BlackImg->setActive(true);
}

// The forceing flag marks a customer who is sent off before sitting down. It must be worked out
// before Leave runs, as Leave sets isLeaving.
void CustomerController::ForceLeave() {
    if (!isOnSeat && !isLeaving) forceing = true;
    start(Leave());
}

Routine CustomerController::Leave() {
    // Several causes can start this routine, such as lost patience and ForceLeave. The exchange
    // lets the first one through and ends the others, so a departure is counted once.
    if (std::exchange(isLeaving, true)) co_return;
    isOnSeat = false;
    // Counted before the pauses, so likes and the number of remaining customers change at once and
    // not when the customer is out of sight.
    countDeparture();

    AWAIT(Wait::seconds(pauseBeforeLeaving));
    BlackImg->setActive(false);
    // Clearing the holder closes its slots, so items already flying to them must land first. An
    // angry customer, or a finished game, does not wait.
    if (!LeavingAngry && !MainGameController::gameIsFinished)
        AWAIT(Wait::until([this] { return !CustomerOrderHolder->isAwaitingDelivery(); }));
    AWAIT(Wait::seconds(pauseBeforeWalking));

    requestBubble->setActive(false);
    CustomerOrderHolder->clear();
    LikeIconOnPatienceBar->object()->setActive(false);
    CheckCustomerCoins();
    AWAIT(walkOut());
}

// A customerID of zero or less also records a newly unlocked item, even when the game has
// finished. Likes and the remaining count change only while the game runs.
void CustomerController::countDeparture() {
    if (customerID <= 0) {
        const MainGameController& level = *MainGameController::Instance;
        markFirstServedItem(level.selectdRes, level.currentResLevel);
        prefs().flush();
    }
    if (MainGameController::gameIsFinished) return;
    if (isStillPleased()) {
        for (const auto& key : {Keys::LikesFromCustomers, Keys::AC_likeCustomers, Keys::C_Likes})
            prefs().increment(key);
        DisableLikeIconOnPatienceBar();
    }
    // The test above zero keeps the count from going negative.
    if (!isTC && prefs().getInt(Keys::NoOfRemainingCustomers) > 0)
        prefs().increment(Keys::NoOfRemainingCustomers, -1);
}

// One paid item is enough for the first flag, even if the customer then left angry. CollectCoins
// sets the second flag itself when its pile is shown.
void CustomerController::CheckCustomerCoins() const {
    // The level controller answers the second flag with a pile of coins, which frees the seat.
    prefs().setFlag((hasPaid ? Keys::isCustomerLeaving : Keys::isCoinsCollected).at(mySeat));
}

Routine CustomerController::walkOut() {
    setWalking(true);
    bool cuesDrinkCustomer = isT1;
    // With a visible edge at 9 the walk ends at 12; with an edge at 11 it ends at 12.5, where the
    // whole body is off the screen.
    const float outOfSight = std::max(exitX, Screen::visibleWorld().max.x + halfWidth);
    while (object()->worldPosition().x < outOfSight) {
        // If goToSeat is still running for a forced customer, it adds its own full step each
        // frame. The half step here then makes 9 units per second together instead of 12.
        walkOneStep(forceing ? speed / 2 : speed);
        // The position is tested first, so the cue is used up only when the customer reaches it,
        // and the drink customer is created once.
        if (object()->worldPosition().x >= drinkCustomerCueX &&
            std::exchange(cuesDrinkCustomer, false))
            MainGameController::Instance->CreateDrinkCustomer();
        AWAIT(Wait::nextFrame());
    }
    // The seat opens for the next customer only when this one is out of sight.
    if (!isTC) MainGameController::Instance->availableSeatForCustomers.at(mySeat) = true;
    object()->setActive(false);
}

// The icon swells for 0.3 seconds, then shrinks and flies together for 0.7, so it is hidden one
// second after the start.
void CustomerController::DisableLikeIconOnPatienceBar() {
    if (GameData::MainTarget != "likes") return;
    const Ref<SceneObject> like = LikeIconOnPatienceBar->object();
    LikeIconOnPatienceBar->play("Like");
    Tween::scale(like, likeSwell, likeSwellSeconds).relative();
    // The delay lets the swelling end before this tween takes over the same scale.
    Tween::scale(like, likeArrivalScale, likeFlightSeconds).delay(likeSwellSeconds);
    Tween::move(like, TopBar::Instance->m_TargetIcon->worldPosition(), likeFlightSeconds)
        .delay(likeSwellSeconds)
        .onComplete(this, [like] { like->setActive(false); });
}

} // namespace skillet
