/*
 * Turns a customer's patience into animator triggers. Each update moves the mood by at most one
 * state, and enter() remembers the trigger that it fires. Collecting an item plays a delight for
 * 1.5 seconds, during which the mood stands still. Afterwards the remembered trigger is fired
 * again, or the mood starts over if patience is held.
 */
#include "level/customers/CustomerAnimation.h"

#include "engine/animation/Animator.h"
#include "level/customers/CustomerController.h"

namespace skillet {
namespace {

constexpr float collectSeconds = 1.5f;

} // namespace

void CustomerAnimation::describe(Fields& fields) {
    REQUIRED(myAnim);
}

void CustomerAnimation::check() const {
    myAnim->require({"PlayIdeal", "PlaySad", "PlayAngry", "PlayCollect"});
}

void CustomerAnimation::onEnable() {
    customer = object()->get<CustomerController>();
    currentAnimState = AnimState::Entered;
    // Remembered without being fired, so a delight that comes before the first change of mood has
    // something to return to.
    finalTrigerString = "PlayIdeal";
}

void CustomerAnimation::onUpdate() {
    // A mood trigger fired now would cut into the delight.
    if (!collecting.isRunning()) advanceMood();
}

void CustomerAnimation::advanceMood() {
    // If the share drops from 0.6 to 0.1 while Idle, this update enters Sad and the next one
    // Angry.
    const float share = customer->patienceShare();
    switch (currentAnimState) {
    case AnimState::Entered:
        if (customer->isOnSeat) enter(AnimState::Idle, "PlayIdeal");
        break;
    case AnimState::Idle:
        if (share <= sadShare) enter(AnimState::Sad, "PlaySad");
        break;
    case AnimState::Sad:
        if (share <= angryShare) enter(AnimState::Angry, "PlayAngry");
        break;
    case AnimState::Angry:
        if (share <= 0) enter(AnimState::Entered, "PlaySad");
        break;
    }
}

void CustomerAnimation::enter(AnimState state, std::string_view trigger) {
    currentAnimState = state;
    finalTrigerString = trigger;
    myAnim->setTrigger(trigger);
}

void CustomerAnimation::StartCollectOrderAnimation() {
    myAnim->setTrigger("PlayCollect");
    // A second item restarts the 1.5 seconds. The first timer would otherwise end the new delight
    // early.
    collecting.stop();
    // Going back to Entered has the mood worked out afresh: seated with a share of 0.4, the
    // customer turns Idle on the next update and Sad on the one after.
    collecting = after(Wait::seconds(collectSeconds), [this] {
        // An item served while patience is held cheers the customer up, if enough of it is left.
        if (customer->isPatienceHeld())
            enter(AnimState::Entered, "PlayIdeal");
        else
            myAnim->setTrigger(finalTrigerString);
    });
}

} // namespace skillet
