/*
 * Takes an item through Cooking, Cooked and Burned on one clock, currentTimer, which starts at 0
 * each time the item is enabled. switchOn puts the item on its stove and enables it, onEnable sets
 * the times, onUpdate moves the clock and the state, and switchOff ends the cycle by way of
 * onDisable. Meanwhile two routines wait for the boosters and change the times of the running
 * cycle. The rings of the timer only display progress; the clock alone decides when the state
 * changes.
 */
#include "stations/main/IngredientsCookHandler.h"

#include "core/GameData.h"
#include "core/SharedPreferences.h"
#include "core/audio/AudioController.h"
#include "engine/animation/Animator.h"
#include "engine/draw/Image.h"
#include "engine/tween/Tween.h"
#include "level/DirectedTutorial.h"
#include "level/MainGameController.h"
#include "level/TargetHandler.h"
#include "level/TextTutorial.h"
#include "level/hud/ShowBurnMsg.h"
#include "platform/Log.h"
#include "stations/FoodLooks.h"
#include "stations/main/CookingWareHandler.h"
#include "stations/main/IngredientTapHandler.h"
#include "stations/main/StoveTimer.h"
#include "stations/main/TipSteps.h"

namespace skillet {
namespace {

constexpr float tutorialCookSeconds = 1;
constexpr float tutorialFastCookSeconds = 0.1f;
constexpr float heldBackBurnSeconds = 3600;
constexpr float burnProofSeconds = 100;
constexpr float punchSeconds = 2;

} // namespace

void IngredientsCookHandler::describe(Fields& fields) {
    REQUIRED(myRenderer);
    FIELD(cookedMat);
    FIELD(burnedMat);
    REQUIRED(burnProofShield);
    FIELD(cookingPartical);
    FIELD(burningPartical);
    FIELD(Anim);
}

void IngredientsCookHandler::switchOn(const Picture* look, bool fastCook) {
    if (look) myRenderer->picture = look;
    // Sticks once it is true: a later call with false does not take the fast cook back.
    FCselected |= fastCook;
    const Ref<CookingWareHandler> stove = object()->getInParents<CookingWareHandler>();
    stove->load(*this);
    // Follows load, which lights the stove. For a fast cook the lid is opened, and that puts the
    // fire out again.
    if (rules_.has(CookRules::HasLid)) stove->setLidShut(!fastCook);
    object()->setActive(true);
    setEnabled(true);
}

void IngredientsCookHandler::switchOff() {
    object()->getInParents<CookingWareHandler>()->clear();
    setEnabled(false);
    object()->setActive(false);
}

void IngredientsCookHandler::onEnable() {
    const FoodLooks looks = FoodLooks::of(rules_.restaurant, course());
    Kitchen::loadLook(cookedMat, looks.cooked);
    Kitchen::loadLook(burnedMat, looks.burned);
    InitiallizeBarImages();
    AudioController::play(rules_.cookingSound, object());
    // Only a SteamsWithRing item that is already fast-cooked goes without these particles.
    Kitchen::show(cookingPartical, !FCselected || !rules_.has(CookRules::SteamsWithRing));

    // Decided once for the whole cycle: an item put on during a tutorial keeps the long time even
    // if the tutorial ends before the item is cooked. With a cooking time of 1 it would burn at
    // 3601 on the clock, against 8 with burnSeconds of 7.
    const bool heldBack = TextTutorial::isActive() || !Kitchen::takesTaps() || isBurnProofSelected;
    cookingTime = timeToCook();
    burningTime = heldBack ? heldBackBurnSeconds : rules_.burnSeconds;
    currentTimer = 0;
    state_ = State::Cooking;
    // Started anew in each cycle, so a booster whose preference is still set applies to this item
    // too.
    start(WaitForBurningBooster());
    start(WaitForFastCookBooster());
}

void IngredientsCookHandler::onDisable() {
    // Ends the waits of this cycle, so that none of them changes the times of an item that has
    // left the stove.
    stopAllRoutines();
    state_ = State::Off;
    Kitchen::show(burnProofShield, false);
    Kitchen::show(cookingPartical, false);
    Kitchen::show(burningPartical, false);
    if (!timer_) return;
    timer_->hideCooking();
    timer_->hideBurning();
}

void IngredientsCookHandler::InitiallizeBarImages() {
    // The supply stores the index of the place just before it fills it, and the dials count from
    // 1: an entree item, kind 4, at index 1 looks for Timer4_2. The preference is shared by the
    // supplies, so it has to be read now, before the next placement overwrites it.
    const int place = prefs().getInt(SharedPreferences::ActiveStoveID) + 1;
    const Ref<SceneObject> dial =
        Scene::find("Timer" + std::to_string(dishID) + "_" + std::to_string(place));
    if (dial) timer_ = dial->get<StoveTimer>();
    greenShare_ = 0;
    redShare_ = 0;
}

float IngredientsCookHandler::timeToCook() const {
    // Tested before the tutorial, so an entree takes its usual time there as well.
    if (course() == Course::Entree) return GameData::AptzrPrepTime;
    if (Kitchen::takesTaps()) return GameData::MainPreprTime;
    return FCselected ? tutorialFastCookSeconds : tutorialCookSeconds;
}

void IngredientsCookHandler::onUpdate() {
    // The clock stands still once the game is over, so waiting brings no item any further.
    if (MainGameController::gameIsFinished) {
        AudioController::stop(object());
    } else {
        currentTimer += Time::delta();
        RunCookingTimer();
        if (state_ == State::Cooked) RunBurningTimer();
    }

    if (state_ == State::Cooking && currentTimer >= cookingTime) {
        becomeCooked();
    } else if (state_ == State::Cooked && currentTimer >= cookingTime + burningTime) {
        // A tip delays the burning but not the clock, so an item that is overdue burns in the
        // first update after the tip has closed.
        if (rules_.has(CookRules::BurnsDuringTips) || !TextTutorial::isActive()) burn();
    }
}

void IngredientsCookHandler::RunCookingTimer() {
    if (FCselected || greenShare_ >= 1 || !timer_) return;
    // Adds each frame's share of the cooking time: a frame of 0.02 s adds 0.01 when cooking takes
    // 2 s. A booster that shortens the time therefore speeds up the ring without making it jump.
    greenShare_ += Time::delta() / cookingTime;
    timer_->showCooking(greenShare_);
}

void IngredientsCookHandler::RunBurningTimer() {
    const bool tipShows = TextTutorial::isActive();
    // During a tip the shield stays as it was, unless the rules let it follow the booster even
    // then.
    if (!tipShows || rules_.has(CookRules::ShieldsDuringTips))
        burnProofShield->setActive(isBurnProofSelected);
    if (tipShows || isBurnProofSelected || !timer_) return;
    redShare_ += Time::delta() / burningTime;
    timer_->showBurning(redShare_, !rules_.has(CookRules::NoBurnWarning));
}

void IngredientsCookHandler::becomeCooked() {
    Log::info("dish cooked");
    state_ = State::Cooked;
    changeLook(cookedMat);
    if (Anim) Anim->setEnabled(false);
    if (rules_.has(CookRules::HasLid))
        object()->getInParents<CookingWareHandler>()->setLidShut(false);
    if (rules_.readySound)
        AudioController::play(*rules_.readySound, object());
    else
        AudioController::stop(object());
    // The pick-up was off while the item cooked. This makes the item tappable, and leaveStove
    // switches it off again for the next cycle.
    object()->get<IngredientTapHandler>()->setEnabled(true);

    if (rules_.directedStep && !Kitchen::takesTaps() && GameData::limitType == "customers")
        DirectedTutorial::show(*rules_.directedStep);
    if (rules_.has(CookRules::AdvancesTips)) passTip(TipSteps::waitUntilCooked, course());
}

void IngredientsCookHandler::burn() {
    Log::info("dish burned");
    state_ = State::Burned;
    changeLook(burnedMat);
    if (timer_) timer_->hideBurning();
    burnProofShield->setActive(false);
    Kitchen::show(cookingPartical, false);
    Kitchen::show(burningPartical, true);
    AudioController::play(rules_.burnSound, object());

    prefs().increment(SharedPreferences::BurnedDishes);
    prefs().increment(SharedPreferences::AC_DishsBurn);
    prefs().increment(SharedPreferences::C_BurnDishes);
    ShowBurnMsg::Instance->ShowMessage(*object());
    if (rules_.has(CookRules::ExplainsFirstBurn) && TargetHandler::burn != TargetHandler::unset)
        TextTutorial::showFirstBurn(object()->name);
}

void IngredientsCookHandler::changeLook(const Picture* look) {
    myRenderer->picture = look;
    // Only the picture wobbles: the touch area would reach over its neighbours.
    if (rules_.punch > 0) Tween::punchScale(myRenderer->object(), Vec2{rules_.punch}, punchSeconds);
}

Routine IngredientsCookHandler::WaitForBurningBooster() {
    AWAIT(Wait::until([] { return prefs().isSet(SharedPreferences::isBurnResistSelected); }));
    isBurnProofSelected = true;
    // Also counted from the moment of being cooked, so an item with cookingTime 1 now burns at
    // 101. One that has burned already stays burned.
    burningTime = burnProofSeconds;
    if (timer_) timer_->hideBurning();
}

Routine IngredientsCookHandler::WaitForFastCookBooster() {
    AWAIT(Wait::until([] { return prefs().isSet(SharedPreferences::isFastCookingSelected); }));
    cookingTime = rules_.fastCookSeconds;
    // Makes the item cooked at the next update however long it has been on. One that was cooked
    // already gets its full burning time again: with cookingTime 1 and burningTime 7, a clock at 5
    // goes back to 1 and has 7 s left. Without this trait the clock runs on, and the shorter
    // cookingTime brings the burning forward too.
    if (rules_.has(CookRules::FastCookSetsTimer)) currentTimer = cookingTime;
    // Stops RunCookingTimer from filling the green ring any further.
    if (!rules_.has(CookRules::FastCookKeepsRing)) FCselected = true;
    if (timer_) timer_->hideCooking();
}

} // namespace skillet
