/// A machine with one spout, and its cups. Only the cup at the head of the queue fills; a cup that
/// has served its drink joins the back. Each upgrade adds a cup and shortens every cup's turn.
#pragma once

#include "stations/drinks/cups/DrinkTapHandler.h"

namespace skillet {

class QueuedCup;

// NOLINTNEXTLINE(readability-identifier-naming): the scenes know the component by this name.
class DrinkAnimationHandler_8 : public Component {
public:
    /// Queues the cup with that index, unless it is queued already.
    void Animate(int i);

    void describe(Fields& fields) override;
    void check() const override;

private:
    void onEnable() override;
    Routine DrinkAnim();

    std::vector<Ref<QueuedCup>> drinks;
    /// Shown while no cup fills.
    Ref<SceneObject> parentDispencer;

    std::vector<int> animationQueue;
};

class QueuedCup : public DrinkTapHandler {
public:
    using DrinkTapHandler::DrinkTapHandler;

    bool hasTurn() const override { return goAnimate; }
    /// The turn ends when the drink is ready.
    void giveTurn() { goAnimate = true; }

    void describe(Fields& fields) override;

private:
    float fillSeconds() const override;
    void showPour() override;
    void showReady() override;
    void MoveDrinkToCustomer(CustomerController& mCustomer) override;

    /// The cup's index among those of its dispenser.
    int DrinkID = 0;
    Ref<DrinkAnimationHandler_8> dAH;
    /// The stream and its splash, shown during the cup's turn.
    Ref<SceneObject> drinkFiller;

    bool goAnimate = false;
};

} // namespace skillet
