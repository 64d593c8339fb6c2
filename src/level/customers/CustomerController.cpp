/*
 * Prepares a customer model for each visit and keeps its order and reaction icon up to date.
 * Activation clears what the last visit left, then either seats a scripted tutorial customer at
 * once or sets the model walking. The order comes from a tutorial or from the level's list, is
 * kept as codes in customerOrder, and is turned into pictures through the level's OrderData.
 * Disabling puts the model back at its starting place for the next activation.
 */
#include "level/customers/CustomerController.h"

#include "core/GameData.h"
#include "core/SharedPreferences.h"
#include "engine/animation/Animator.h"
#include "level/MainGameController.h"
#include "level/boosters/FallingCandy.h"
#include "level/customers/CustomerAnimation.h"
#include "level/customers/CustomerOrderData.h"
#include "level/customers/OrderHolder.h"
#include "level/customers/PatienceMeter.h"
#include "level/popups/OutOfCustomers.h"

#include <algorithm>

namespace skillet {
namespace {

constexpr float tutorialPatience = 100;
constexpr int lowestNameNumber = 100;
constexpr int highestNameNumber = 9999;

/// What the first customer of a directed tutorial waits for, by the restaurant's position.
constexpr std::array<std::string_view, GameData::restaurantPositions> firstTutorialDish{
    "MD1", "MD1", "M", "MD1", "MD1", "MD1", "MD1", "MD1"};

} // namespace

void CustomerController::describe(Fields& fields) {
    REQUIRED(CustomerOrderHolder);
    REQUIRED(patienceBar);
    REQUIRED(requestBubble);
    REQUIRED(BlackImg);
    REQUIRED(LikeIconOnPatienceBar);
    REQUIRED(arms);
    FIELD(mySeat);
    FIELD(isTC);
    FIELD(isT1);
    FIELD(isT3);
    FIELD(ismale);
    FIELD(isSmallBoy);
    FIELD(isSmallGal);
}

void CustomerController::check() const {
    if (!object()->get<CustomerAnimation>() || !object()->order)
        throw ValueError("a customer needs a CustomerAnimation and an order");
    LikeIconOnPatienceBar->require({"Like", "Dislike"});
}

std::vector<Ref<CustomerController>> CustomerController::present() {
    std::vector<Ref<CustomerController>> customers;
    // The result of get is stored untested, so the tag belongs only on objects that have a
    // CustomerController.
    for (const SceneObject* tagged : Scene::findAllWithTag("customer"))
        customers.push_back(tagged->get<CustomerController>());
    return customers;
}

void CustomerController::onCreate() {
    animation = object()->get<CustomerAnimation>();
    // Read once, before a visit has moved the model, because onDisable sends it back here.
    startingPosition = object()->worldPosition();
    seatedOrder = object()->order.value_or(0);
    // A copy of the placement, so moving the icon later does not change it.
    likeAtRest = *LikeIconOnPatienceBar->object();
}

void CustomerController::onEnable() {
    // canShowLeavingMsg is shared by all customers, so the arrival of one clears it for everyone.
    forceing = hasPaid = LeavingAngry = isLeaving = canShowLeavingMsg = false;
    // A rain still enabled from the last visit would otherwise fall on this one.
    stopCandyRain();
    BlackImg->setActive(false);
    LikeIconOnPatienceBar->object()->setActive(false);

    customerPatience = isTC ? tutorialPatience : static_cast<float>(GameData::customerPatience);
    // Both start equal, so patienceShare() begins at 1, the value shown on the bar. It divides by
    // customerPatience, which therefore must not be 0.
    currentCustomerPatience = customerPatience;
    patienceBar->show(1);
    creationTime = Time::now();
    timeVariance = Random::range(0.f, 1.f);
    object()->name =
        fmt::format("Customer_{}", Random::range(lowestNameNumber, highestNameNumber + 1));

    // The customers of isT1 and isT3 sit from the start. Others stay unseated until their walk,
    // started by StarMovingCustomerTashreef, is done.
    isOnSeat = isScripted();
    if (isOnSeat) destination = startingPosition;
    setWalking(!isOnSeat);
    requestBubble->setActive(isOnSeat);

    // Customers without a script show an empty order until SetCustomerOrder is called.
    customerOrder.clear();
    if (isT1)
        customerOrder.emplace_back(firstTutorialDish.at(MainGameController::Instance->resIndex));
    if (isT3) customerOrder = {"D", "M", "MD1"};
    DisplayCustomerOrder();
}

void CustomerController::onUpdate() {
    if (!isOnSeat || !LikeIconOnPatienceBar->isRunning()) return;
    // At exactly half the icon turns to Dislike, in step with the Sad mood: of 100 patience, 51
    // gives Like and 50 Dislike. Unlike the mood, the icon goes back to Like after a refill.
    LikeIconOnPatienceBar->play(patienceShare() > CustomerAnimation::sadShare ? "Like" : "Dislike");
}

void CustomerController::onDisable() {
    // Makes wants() refuse every code while the model is out of use.
    isOnSeat = false;
    object()->setWorldPosition(startingPosition);
}

void CustomerController::SetCustomerOrder() {
    // This customer ignores the level's list, so customerID plays no part.
    if (isT2) {
        customerOrder = {"D"};
    } else {
        // customerID indexes whichever list is chosen here, so it has to be a position in that
        // list.
        const GameData::Texts& orders = OutOfCustomers::canUseExtraCustomersOrder
                                            ? GameData::outOfCustomersOrder
                                            : GameData::customersOrder;
        parseInto(orders.at(customerID), customerOrder);
    }
    DisplayCustomerOrder();
}

void CustomerController::DisplayCustomerOrder() {
    std::vector<const Picture*> sprites;
    // Pictures follow the order of the codes, one for each, repeats included. An unknown code
    // throws before the holder is touched, so its earlier pictures stay.
    for (const std::string& code : customerOrder) {
        const Order* order = MainGameController::Instance->OrderData->find(code);
        if (!order) throw std::logic_error("this restaurant has no order " + code);
        sprites.push_back(order->OrderSprite);
    }
    CustomerOrderHolder->SetOrderImages(sprites);
}

bool CustomerController::wants(std::string_view code) const {
    // A code ordered twice is still wanted after one of the two has been removed from the list.
    return isOnSeat && std::ranges::find(customerOrder, code) != customerOrder.end();
}

bool CustomerController::isPatienceHeld() const {
    // The first flag belongs to this customer alone, while the saved one holds the patience of all
    // of them.
    return isPatiencePause || prefs().isSet(SharedPreferences::isPatienceFreezed);
}

void CustomerController::stopCandyRain() {
    // The component is optional. Disabling it runs its onDisable, which stops the routine, but
    // candies already falling finish their drop.
    if (const Ref<FallingCandyMain> rain = object()->get<FallingCandyMain>())
        rain->setEnabled(false);
}

} // namespace skillet
