/*
 * Fills a popup with the text and picture of one booster, both looked up by the same id, and plays
 * a closing animation before the popup destroys itself.
 */
#include "frontend/boosters/BoostersInfoScript.h"

#include "core/GameTimeManager.h"
#include "core/audio/AudioController.h"
#include "engine/animation/Animator.h"
#include "engine/draw/Text.h"

#include <array>

namespace skillet {
namespace {

// The position is the booster id, so the order has to match that of boostersSprites. Id 2, for
// example, is double credit in both.
constexpr std::array boostersText{
    "This Burn Proof Pan Booster Prevent Your Food from Burning.",
    "Instant Cooking Booster Cut Down the Cooking time For Customer's Servings.",
    "Double Credit Booster Doubles Your Earned Reward.",
    "Candies Booster Helps you to busy your customer & You Take More Time To Serve",
    "Cup Cake Booster Increase Your Customers Patient So You Can Take More Time To Serve",
    "Auto Serve Booster Hands Every Finished Order to Its Customer.",
};

} // namespace

void BoostersInfoScript::describe(Fields& fields) {
    REQUIRED(BoosterInfoText);
    REQUIRED(BoosterImage);
    REQUIRED(boostersSprites);
    OPERATION(ShowBoosterInfo);
    OPERATION(OkButtonPressed);
}

void BoostersInfoScript::check() const {
    // One id indexes both lists, so a difference in length would leave some booster without its
    // text or picture.
    if (boostersSprites.size() != boostersText.size())
        throw ValueError("each booster needs a picture");
    const Ref<Animator> animator = object()->get<Animator>();
    if (!animator) throw ValueError("the booster popup needs an Animator");
    animator->require({GameTimeManager::PopupClosingAnimation});
}

void BoostersInfoScript::ShowBoosterInfo(int boosterId) {
    // An id outside 0 to 5 throws here, before anything on the popup has changed. A negative one
    // does too, as it turns into a huge index.
    BoosterInfoText->text = boostersText.at(boosterId);
    BoosterImage->picture = boostersSprites.at(boosterId);
}

void BoostersInfoScript::OkButtonPressed() {
    AudioController::click(object());
    object()->get<Animator>()->play(GameTimeManager::PopupClosingAnimation);
    // The object has to live until the animation is over; destroying it at once would cut the
    // closing short.
    after(Wait::realSeconds(GameTimeManager::PopupClosingAnimationTime),
          [this] { object()->destroy(); });
}

} // namespace skillet
