/*
 * Lets a dispenser's cups fill one at a time, by way of a queue of cup indexes. DrinkAnim gives
 * the head its turn, waits until showReady ends it, and moves on. Serving a drink calls Animate
 * again, so a cup goes from filling to serving to the back of the queue.
 */
#include "stations/drinks/cups/QueuedCup.h"

#include "level/MainGameController.h"
#include "level/TextTutorial.h"

#include <algorithm>

namespace skillet {
namespace {

constexpr int mostCups = maxUpgradeLevel + 1;

// Level 0 gives one cup and level 2 gives three; a level outside 0 to maxUpgradeLevel counts as
// all the cups.
int cupsInUse() {
    const int level =
        GameData::upgradeLevel(itemNameInCode::DM, MainGameController::Instance->resIndex);
    return level >= 0 && level < mostCups ? level + 1 : mostCups;
}

} // namespace

void DrinkAnimationHandler_8::describe(Fields& fields) {
    REQUIRED(drinks);
    REQUIRED(parentDispencer);
}

void DrinkAnimationHandler_8::check() const {
    if (std::ssize(drinks) < mostCups)
        throw ValueError(fmt::format("drinks needs {} cups", mostCups));
}

void DrinkAnimationHandler_8::onEnable() {
    animationQueue.clear();
    for (int cup = 0; cup < cupsInUse(); ++cup) Animate(cup);
}

void DrinkAnimationHandler_8::Animate(int i) {
    if (std::ranges::count(animationQueue, i) > 0) {
        // A cup served in the frame in which it filled is still the head, and needs a new place.
        if (animationQueue.front() == i && !drinks.at(i)->hasTurn()) animationQueue.push_back(i);
        return;
    }
    animationQueue.push_back(i);
    // One entry means the queue was empty and needs a new DrinkAnim; with more, the running loop
    // reaches the new cup by itself.
    if (animationQueue.size() == 1) start(DrinkAnim());
}

Routine DrinkAnimationHandler_8::DrinkAnim() {
    parentDispencer->setActive(false);
    while (!animationQueue.empty()) {
        const Ref<QueuedCup> head = drinks.at(animationQueue.front());
        head->giveTurn();
        AWAIT(Wait::until([head] { return !head->hasTurn(); }));
        // The head leaves only after its turn, so a cup queued meanwhile does not find the queue
        // empty and start a second routine.
        animationQueue.erase(animationQueue.begin());
    }
    parentDispencer->setActive(true);
}

void QueuedCup::describe(Fields& fields) {
    DrinkTapHandler::describe(fields);
    REQUIRED(DrinkID);
    REQUIRED(dAH);
    REQUIRED(drinkFiller);
}

float QueuedCup::fillSeconds() const {
    // With a base time of 6 seconds and three cups in use, each turn takes 2.
    return DrinkTapHandler::fillSeconds() / static_cast<float>(cupsInUse());
}

void QueuedCup::showPour() {
    DrinkTapHandler::showPour();
    drinkFiller->setActive(true);
}

void QueuedCup::showReady() {
    DrinkTapHandler::showReady();
    drinkFiller->setActive(false);
    // The ring stops with the turn, so one that lagged behind would stay on the full cup.
    if (!TextTutorial::isActive()) completeRing();
    goAnimate = false;
}

void QueuedCup::MoveDrinkToCustomer(CustomerController& mCustomer) {
    DrinkTapHandler::MoveDrinkToCustomer(mCustomer);
    dAH->Animate(DrinkID);
}

} // namespace skillet
