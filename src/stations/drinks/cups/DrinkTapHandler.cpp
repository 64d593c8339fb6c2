/*
 * Takes a cup through its cycle: it pours, becomes ready after prepTime, is served and starts
 * again empty. Two clocks run side by side: currentTimer decides when the drink is ready, while
 * the ring only shows progress and stands still under a tip. `rules` selects the pictures, sounds,
 * conditions and order of steps in which cups differ. Taps and auto-serves meet in
 * checkCorrectDrinkPlacement, and a successful serve empties the cup and resets both clocks.
 */
#include "stations/drinks/cups/DrinkTapHandler.h"

#include "core/SharedPreferences.h"
#include "core/audio/AudioController.h"
#include "level/MainGameController.h"
#include "level/TextTutorial.h"
#include "level/customers/CustomerController.h"
#include "level/delivery/Serving.h"
#include "platform/Log.h"

namespace skillet {
namespace {

using Pour = DrinkRules::Pour;

constexpr float fastCookSeconds = 1;
constexpr float fillGlassRate = 0.25f; ///< seconds between two steps of the pour

bool isGameOver() {
    return prefs().isSet(SharedPreferences::isgameOver);
}

} // namespace

void DrinkTapHandler::describe(Fields& fields) {
    fields.field("drinkTimer", ring.image, true);
    fields.field("outline", ring.outline, true);
    fields.field("BG", ring.background, false);
    FIELD(animationSprites);
    FIELD(drinkFlow);
    FIELD(drinkFillAnim);
    FIELD(steam);
    FIELD(ParentSprite);
}

void DrinkTapHandler::check() const {
    if (!object()->get<Sprite>()) throw ValueError("a cup needs a Sprite");
    // The frame is an index, so a ready frame of 3 needs at least 4 pictures. This also covers
    // frames 1 and 2 of a Cycle, whose ready frame is no lower than 2.
    if (rules.readyFrame && std::ssize(animationSprites) <= *rules.readyFrame)
        throw ValueError(fmt::format("animationSprites needs {} pictures", *rules.readyFrame + 1));
}

void DrinkTapHandler::onCreate() {
    sprite = object()->get<Sprite>();
    // Remembered before the first pour changes the picture, because emptyCup puts it back.
    emptyCupSprite = sprite->picture;
}

void DrinkTapHandler::onFirstFrame() {
    prepTime = fillSeconds();
    if (ParentSprite) ParentSprite->setEnabled(true);
    Kitchen::show(drinkFillAnim, true);
    PlayGlassFill();
    if (rules.pour != Pour::Queue) startFillLoop();
    if (rules.has(DrinkRules::FallsSilent)) start(CheckGameFinish());
}

Routine DrinkTapHandler::CheckGameFinish() {
    AWAIT(Wait::until(isGameOver));
    AudioController::stop(object());
}

float DrinkTapHandler::fillSeconds() const {
    return GameData::DrinkPrepTime;
}

void DrinkTapHandler::onFixedUpdate() {
    // These cups take their pouring steps here, and onUpdate skips the step for them. Readiness is
    // still decided in onUpdate.
    if (rules.has(DrinkRules::PoursOnFixedStep) && hasTurn()) pourIfDue();
}

void DrinkTapHandler::onUpdate() {
    if (!hasTurn()) return;
    // Read on each update, so the choice also affects a pour that has begun: a cup 1.5 seconds
    // into it becomes ready at once.
    if (prefs().isSet(SharedPreferences::isFastCookingSelected)) prepTime = fastCookSeconds;
    currentTimer += Time::delta();
    if (!isDrinkReady && currentTimer >= prepTime) becomeReady();
    if (!rules.has(DrinkRules::PoursOnFixedStep)) pourIfDue();

    if (MainGameController::gameIsFinished)
        AudioController::stop(object());
    else
        RunDrinkTimer();
}

void DrinkTapHandler::becomeReady() {
    // Has to come before the flag is set, because the reset clears isDrinkReady. The ring stood
    // still during the tip, and this sends it back to zero.
    if (rules.has(DrinkRules::TipRestartsRing) && TextTutorial::isActive()) ResetTimerValues();
    isDrinkReady = true;
    Log::error("isDrinkReady: True");
    PlaySfx(Sound::DrinkReady);
    // Stopped before AutoServe, because a serve starts the loop for the next cup, and
    // startFillLoop does nothing while one is still running.
    fillLoop.stop();
    showReady();
    if (rules.has(DrinkRules::ServesWhenReady)) AutoServe();
    if (rules.has(DrinkRules::AnimationEndsLate)) Kitchen::show(drinkFillAnim, false);
    if (rules.has(DrinkRules::FallsSilent)) AudioController::stop(object());
}

void DrinkTapHandler::showReady() {
    Kitchen::show(drinkFlow, false);
    if (!rules.has(DrinkRules::AnimationEndsLate)) Kitchen::show(drinkFillAnim, false);
    Kitchen::show(steam, true);
    if (rules.readyFrame) sprite->picture = animationSprites[*rules.readyFrame];
    sprite->setEnabled(true);
}

void DrinkTapHandler::startFillLoop() {
    if (rules.pour != Pour::Animation && !fillLoop.isRunning()) fillLoop = start(FillGlass());
}

Routine DrinkTapHandler::FillGlass() {
    while (true) {
        AWAIT(Wait::seconds(fillGlassRate));
        // The loop changes no picture itself. It raises this flag, and pourIfDue lowers it when it
        // takes the step.
        fillGlass = true;
    }
}

void DrinkTapHandler::pourIfDue() {
    if (isDrinkReady || !fillGlass || isGameOver()) return;
    fillGlass = false;
    showPour();
}

void DrinkTapHandler::showPour() {
    if (rules.pour == Pour::Animation) return;
    Kitchen::show(drinkFlow, true);
    if (rules.pour != Pour::Stream) sprite->picture = animationSprites[animationIndex];
    // The index goes 0, 1, 2, 1, 2, so frame 0 is seen only at the start of a pour.
    if (rules.pour == Pour::Cycle) animationIndex = animationIndex == 1 ? 2 : 1;
}

void DrinkTapHandler::RunDrinkTimer() {
    // A completed ring must not advance, since that would show its outline and background again.
    if (isDrinkCompleted || TextTutorial::isActive()) return;
    ring.advance(prepTime);
    if (ring.isFull()) completeRing();
}

void DrinkTapHandler::completeRing() {
    isDrinkCompleted = true;
    ring.showFrame(false);
    ring.image->object()->setActive(false);
}

void DrinkTapHandler::ResetTimerValues() {
    ring.startOver();
    if (rules.has(DrinkRules::ResetHidesBG)) Kitchen::show(ring.background, false);
    isDrinkCompleted = false;
    isDrinkReady = false;
    currentTimer = 0;
    // Makes the first step of the new pour due at once, without waiting for the loop's quarter
    // second.
    fillGlass = true;
    animationIndex = 0;
}

// Each bit in the gate adds a condition, and all the conditions asked for must hold. Always is 0,
// so it passes.
bool DrinkTapHandler::passes(unsigned gate) {
    if ((gate & DrinkRules::NoTip) && TextTutorial::isActive()) return false;
    if ((gate & DrinkRules::LevelRuns) && MainGameController::gameIsFinished) return false;
    return !(gate & DrinkRules::NotDirected) || Kitchen::takesTaps();
}

void DrinkTapHandler::onTap() {
    if (acceptsTap()) checkCorrectDrinkPlacement();
}

void DrinkTapHandler::AutoServe() {
    if (MainGameController::Instance->AutoServe && isDrinkReady && passes(rules.autoServeGate))
        checkCorrectDrinkPlacement();
}

// A serve that is refused or finds no customer changes neither the cup nor its timers, so the
// drink stays ready for a later try.
void DrinkTapHandler::checkCorrectDrinkPlacement() {
    if (!passes(rules.serveGate)) return;
    if (!Serving::hasCustomers()) return Log::info("No customer");
    const Ref<CustomerController> customer = Serving::chooseCustomer("D");
    PlaySfx(Sound::IngCookedTap);
    if (!customer) return Log::info("Drink not delivered to customer");
    Log::info("Drink delivered to customer");
    MoveDrinkToCustomer(*customer);
}

// The reset comes last and clears isDrinkReady, without which pourIfDue would ignore the loop that
// emptyCup has just started.
void DrinkTapHandler::MoveDrinkToCustomer(CustomerController& mCustomer) {
    Serving::serveDrink(mCustomer, object()->worldPosition());
    PlayGlassFill();
    emptyCup();
    ResetTimerValues();
}

void DrinkTapHandler::emptyCup() {
    Log::info("emptyCup()");
    sprite->picture = emptyCupSprite;
    // This cup's one picture is the full one, which must not show through the pour.
    if (rules.pour == Pour::Stream) {
        sprite->setEnabled(false);
        Kitchen::show(drinkFlow, true);
    }
    Kitchen::show(steam, false);
    Kitchen::show(drinkFillAnim, true);
    startFillLoop();
}

void DrinkTapHandler::PlayGlassFill() {
    if (rules.sounds.start) PlaySfx(*rules.sounds.start);
    if (rules.sounds.continuous) start(StartContinusFill());
}

Routine DrinkTapHandler::StartContinusFill() {
    // Scaled time, so a stopped level also holds back the continuous sound.
    AWAIT(Wait::seconds(rules.sounds.continuousAfter));
    PlaySfx(*rules.sounds.continuous);
}

void DrinkTapHandler::PlaySfx(Sound name) {
    AudioController::play(name, object());
}

} // namespace skillet
