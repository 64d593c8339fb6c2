/*
 * Turns a tap into a batch of side orders and times it. act applies the lock and the tutorial
 * gate, PlaceSideOrder fills free places through the subclass's isFree and fill, and onUpdate then
 * runs two clocks: runBatch finishes the batch, and RunSideOrderTimer drives the ring. The
 * capacity is shared with SideDish, which gives a share back at each serve.
 */
#include "stations/drinks/sides/SideOrderHandler.h"

#include "core/audio/AudioController.h"
#include "engine/tween/Tween.h"
#include "frontend/levels/NewLevelPopup.h"
#include "level/MainGameController.h"
#include "level/generator/DataAutoGeneration.h"
#include "platform/Log.h"
#include "stations/main/TipSteps.h"

namespace skillet {
namespace {

constexpr float fastCookSeconds = 1;
constexpr float punchStrength = 0.3f;
constexpr float punchSeconds = 1;

MainGameController::SideOrderInfo& capacity() {
    return MainGameController::sideOrderInfo.front();
}

} // namespace

void SideOrderHandler::describe(Fields& fields) {
    fields.field("TimerImage", ring.image, true);
    fields.field("Outline", ring.outline, true);
    fields.field("BG", ring.background, false);
    FIELD(CookingPartical);
}

void SideOrderHandler::check() const {
    if (!object()->get<Sprite>()) throw ValueError("a cooker needs a Sprite");
}

void SideOrderHandler::onFirstFrame() {
    // A row with its own seconds, such as 8 for restaurant 1, overrides the time from GameData.
    cookingTime = rules.ownSeconds > 0 ? rules.ownSeconds : GameData::SidePreprTime;
    setUp();
    Kitchen::show(CookingPartical, false);
    ResetTimerValues();
}

void SideOrderHandler::ResetTimerValues() {
    canStartTimer = false;
    ring.startOver();
    ring.showFrame(false);
}

bool SideOrderHandler::isOpen() const {
    using Lock = SideCookerRules::Lock;
    if (rules.lock == Lock::None) return true;
    const int level = rules.lock == Lock::Played
                          ? NewLevelPopup::resLevel
                          : DataAutoGeneration::stationLevel(rules.restaurant);
    return level >= (rules.restaurant == GameData::FirstRestaurantIndex
                         ? GameData::res6SideOrderUnlockLevel
                         : GameData::SideOrderUnlockLevel.at(rules.restaurant));
}

bool SideOrderHandler::takesBatch() const {
    // Without BusyWhileCooking, a tap during a batch may still fill the places left free.
    return (isIdle() || !rules.has(SideCookerRules::BusyWhileCooking)) && isOpen();
}

bool SideOrderHandler::canPlace() const {
    if (!capacity().CanCreate) return false;
    for (int place = 0; place < places(); ++place) {
        if (isFree(place)) return takesBatch();
    }
    return false;
}

void SideOrderHandler::onTap() {
    if (rules.touch == SideCookerRules::Touch::Start) act();
}

void SideOrderHandler::onTouchEnd() {
    if (rules.touch == SideCookerRules::Touch::End) act();
}

void SideOrderHandler::act() {
    if (!takesBatch()) return;
    Log::error("Side dish is clicked");
    if (rules.tipSteps && TextTutorial::isActive()) {
        // While a tutorial is active, only its side-order step lets the tap through; that step is
        // then marked as seen and the tutorial closed before the dishes go on.
        if (TextTutorial::step() != TipSteps::sideOrder) return;
        prefs().setFlag(rules.tipSteps->at(TipSteps::sideOrder));
        TextTutorial::close();
    }
    if (rules.has(SideCookerRules::TapSound)) AudioController::play(Sound::IngRawTap, object());
    PlaceSideOrder();
}

void SideOrderHandler::PlaceSideOrder() {
    const int before = capacity().CurrentCount;
    // With 1 of 3 used and three free places, two are filled; the count then reaches MaxCount, and
    // CanCreate ends the loop.
    for (int place = 0; place < places() && capacity().CanCreate; ++place) {
        if (!isFree(place)) continue;
        fill(place);
        if (++capacity().CurrentCount >= capacity().MaxCount) capacity().CanCreate = false;
    }
    // A tap that placed nothing must not restart the timer of a batch still cooking.
    if (capacity().CurrentCount == before) return;

    didUserPlaceSideOrder = true;
    canStartTimer = true;
    // Dishes still waiting on this timer start over with the new ones: 3 seconds into a batch of
    // 5, they take 5 more.
    currentTimer = 0;
    Kitchen::show(CookingPartical, true);
    AudioController::play(rules.cooking, object());
    if (rules.has(SideCookerRules::PunchesItself))
        Tween::punchScale(object(), Vec2{punchStrength}, punchSeconds);
    if (rules.counter) prefs().increment(*rules.counter);
}

void SideOrderHandler::onUpdate() {
    if (prefs().isSet(SharedPreferences::isFastCookingSelected)) {
        // The short time stays even if the flag is cleared later, since the normal one is set only
        // on the first frame.
        cookingTime = fastCookSeconds;
        fastCookingEnabled = true;
        ring.image->object()->setActive(false);
    }
    if (prefs().isSet(SharedPreferences::isgameOver)) AudioController::stop(object());
    if (didUserPlaceSideOrder) runBatch();
    if (cookingTime > 0) RunSideOrderTimer();
}

void SideOrderHandler::runBatch() {
    currentTimer += Time::delta();
    if (currentTimer < cookingTime) return;
    didUserPlaceSideOrder = false;
    Kitchen::show(CookingPartical, false);
    AudioController::play(Sound::OvenReady, object());
    finishBatch();
}

void SideOrderHandler::RunSideOrderTimer() {
    // A tutorial holds the ring but not runBatch, so a batch can finish while the ring stands
    // still.
    if (TextTutorial::isActive()) return;
    // With fast cooking the ring's progress is not consulted: the steps below run on every update
    // outside a tutorial, so onRingCompleted must bear repeated calls.
    if (!fastCookingEnabled) {
        if (!canStartTimer) return;
        ring.advance(cookingTime);
        if (!ring.isFull()) return;
    }
    canStartTimer = false;
    ring.showFrame(false);
    ring.image->setFillAmount(0);
    onRingCompleted();
}

} // namespace skillet
