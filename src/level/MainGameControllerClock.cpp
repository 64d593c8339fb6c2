/// The level controller's frame: the clock, and the tests that end a level.
#include "core/GameData.h"
#include "core/SharedPreferences.h"
#include "core/audio/AudioController.h"
#include "engine/draw/Text.h"
#include "frontend/loading/LoadingScript.h"
#include "level/MainGameController.h"
#include "level/PauseManager.h"
#include "level/TargetHandler.h"
#include "level/delivery/Combo.h"
#include "level/delivery/Serving.h"
#include "level/popups/SaveMeMessagePopup.h"

#include <cmath>

namespace skillet {
namespace {

using Keys = SharedPreferences;

// Once a frame, unless the level is paused or left, this works out the seconds left, tests whether
// the level is over and then lets a customer in. `Limit` is compared with the time since the scene
// loaded, so stopping the clock or granting time means raising `Limit`. Setting `gameIsFinished`
// asks for the end, and `finish` answers by starting `processGameFinish` once. A slower census,
// `CheckIfAllCustomersServed`, supplies `isRestaurantEmpty` and `AllCustomersLeft` to these tests.
constexpr int tickingSeconds = 12;
constexpr float secondsBetweenCensuses = 2;
constexpr float secondsGrantedByTutorial = 15;
/// The global level from which more customers are offered.
constexpr int firstLevelWithCustomerOffer = 5;

} // namespace

void MainGameController::onUpdate() {
    if (LoadingScript::isLeavingScene()) {
        // The loading screen waits on scaled time, and the next scene inherits the volume.
        Time::setScale(1);
        MasterVolume::set(1);
    }
    // A continue taken from a message that was already open cannot undo a result.
    if (runGameOverOnce) gameIsFinished = true;
    // Runs ahead of the early return below, so that the ticking can be silenced after the player
    // has left.
    updateClockTick();
    // A result that began behind the pause panel could be left, at the price of a second life.
    if (hasPlayerLeft || PauseManager::Instance->isPaused) return;

    checkTrashedDishes();
    if (!gameIsFinished && limitType != "customers") {
        runClock();
        showClock();
    }
    // Comes after the clock, so an end that `runClock` sets is acted on in the same frame; one
    // that `admitCustomer` sets waits for the next.
    if (gameIsFinished || isFinishReached()) finish();
    if (isNewTutFinished) admitCustomer();
    showCoinsOfLeavers();
}

int MainGameController::secondsLeft() {
    // Rounds up: with `Limit` at 90 and 78.4 seconds gone, 11.6 becomes 12. Past the limit the
    // result can be negative, which `runClock` cuts to 0.
    return static_cast<int>(std::ceil(Limit - Time::sinceSceneLoad()));
}

void MainGameController::checkTrashedDishes() {
    if (TargetHandler::trash == TargetHandler::unset || dontShowMessageAgain) return;
    if (prefs().getInt(Keys::TrashedDishes) <= 0) return;
    prefs().setInt(Keys::TrashedDishes, 0);
    showSaveMessage(SaveMeMessagePopup::dishTrashed);
}

/// The carrier of the sound stays, so the ticking starts only once in a level.
void MainGameController::updateClockTick() {
    if (limitType != "time") return;
    const int left = secondsLeft();
    const Ref<SceneObject> carrier = object()->child(0);
    if (carrier) {
        if (!isInPlay() || left == 0) AudioController::stop(carrier);
    } else if (isInPlay() && left >= 1 && left <= tickingSeconds) {
        AudioController::play(Sound::TimeEndClockTick, Scene::instantiate(clockTick, object()));
    }
}

void MainGameController::runClock() {
    if (prefs().isSet(Keys::isTimerStopped)) {
        // Moves the limit along with the time, so the difference between them, the time left,
        // stands still.
        Limit += Time::delta();
        return;
    }
    seconds = std::max(secondsLeft(), 0);
    if (isTargetAchievedCountingCombo()) {
        if (seconds == 0 || !Serving::hasCustomers()) gameIsFinished = true;
    } else if (seconds <= 1 && isInPlay()) {
        // Reached with 1 second left, not 0. Stopping time holds the clock there while the offer
        // is open.
        Time::setScale(0);
        addTimePopup->setActive(true);
    }
}

void MainGameController::showClock() {
    // A directed tutorial stops the clock with the same flag, but there the number stays in view.
    if (isNewTutFinished && prefs().isSet(Keys::isTimerStopped))
        timeText->text = "Freezed";
    else
        timeText->setNumber(seconds);
}

bool MainGameController::isTargetAchieved() {
    return isTargetAchievedWith(totalMoneyMade);
}

bool MainGameController::isTargetAchievedCountingCombo() const {
    return isTargetAchievedWith(totalMoneyMade + (combo ? combo->bonus() : 0));
}

// `coins` matters for a coin target alone. With a threshold of 300, 280 paid plus a pending bonus
// of 25 passes, while 280 by itself fails and sets `COINS`.
bool MainGameController::isTargetAchievedWith(int coins) {
    const auto reaches = [](int amount, int threshold, GameOverReason otherwise) {
        if (threshold == TargetHandler::unset) return false;
        if (amount < threshold) gameoverReason = otherwise;
        return amount >= threshold;
    };
    const std::string_view target = GameData::MainTarget;
    if (target == "coins") return reaches(coins, TargetHandler::coins, GameOverReason::COINS);
    if (target == "dishes")
        return reaches(prefs().getInt(Keys::SoldDishes), TargetHandler::dishes,
                       GameOverReason::DISHES);
    return target == "likes" && reaches(prefs().getInt(Keys::LikesFromCustomers),
                                        TargetHandler::likes, GameOverReason::LIKES);
}

bool MainGameController::isFinishReached() const {
    // The empty room is the finding of the last census, so it can be about two seconds old, and it
    // takes no account of customers still to come.
    return isTargetAchieved() && (limitType == "customers" ? isRestaurantEmpty : seconds == 0);
}

void MainGameController::finish() {
    constexpr double hundredthsPerSecond = 100;
    gameIsFinished = true;
    if (std::exchange(runGameOverOnce, true)) return;
    score = std::llrint(Time::sinceSceneLoad() * hundredthsPerSecond);
    Log::error("Win Time actual is {}", static_cast<double>(score) / hundredthsPerSecond);
    Log::error("Win Time is {}", score);
    start(processGameFinish());
}

Routine MainGameController::CheckIfAllCustomersServed() {
    while (true) {
        AWAIT(Wait::seconds(secondsBetweenCensuses));
        isRestaurantEmpty = !Serving::hasCustomers();
        if (isRestaurantEmpty && currentCustomerID >= totalCustomers - 1 &&
            !std::exchange(AllCustomersLeft, true))
            Log::info("All Customers Served");
    }
}

void MainGameController::ShowOutOfCustomersPop() {
    if (currentLevelNum >= firstLevelWithCustomerOffer) {
        if (prefs().isSet(Keys::OutOfCustomersPurchased)) {
            prefs().setFlag(Keys::OutOfCustomersPurchased, false);
            seatOrders(static_cast<int>(GameData::outOfCustomersOrder.size()));
        }
        // Returns even when the popup stays shut: until the census has found that all customers
        // left, the level simply goes on.
        if (canShowOutOfCustomerPop) {
            if (AllCustomersLeft && isInPlay()) outOfCustomersPopup->setActive(true);
            return;
        }
    }
    if (prefs().getInt(Keys::NoOfRemainingCustomers) <= 0) gameIsFinished = true;
}

void MainGameController::PauseTimeDuringTutorial() {
    Limit += secondsGrantedByTutorial;
    prefs().setFlag(Keys::isTimerStopped);
}

} // namespace skillet
