/// What the boosters that are used during a level do to it.
#include "core/GameData.h"
#include "core/SharedPreferences.h"
#include "level/MainGameController.h"
#include "level/boosters/FallingCandy.h"
#include "level/boosters/FillClock.h"
#include "level/customers/CustomerController.h"
#include "services/shop/BuyCoinsPop.h"

namespace skillet {
namespace {

using Keys = SharedPreferences;

constexpr float secondsOfRefill = 1;
constexpr float secondsOfRainAfterRefill = 2;

void setRain(const CustomerController& customer, bool raining) {
    if (FallingCandyMain* rain = customer.object()->get<FallingCandyMain>())
        rain->setEnabled(raining);
}

} // namespace

bool MainGameController::spendBooster(SavedKeyRef countKey) {
    if (prefs().getInt(countKey) <= 0) {
        BuyCoinsPop::open(BuyCoinsPop::lacksBoosters, canvas);
        return false;
    }
    prefs().increment(countKey, -1);
    return true;
}

void MainGameController::FreezeCustomerPatience() {
    if (!spendBooster(Keys::booster(Booster::Candy))) return;
    prefs().increment(Keys::AC_candyBWin);
    for (const auto& customer : CustomerController::present()) {
        setRain(*customer, true);
        customer->isPatiencePause = true;
    }
    start(UnFreezeCustomerPatience());
}

Routine MainGameController::UnFreezeCustomerPatience() {
    if (!prefs().isSet(Keys::isPatienceFreezed))
        AWAIT(Wait::seconds(GameData::NoOfSecondsToFreezeCustomerPatience));
    prefs().setFlag(Keys::isCandiesSelected, false);
    for (const auto& model : customers) model->get<CustomerController>()->isPatiencePause = false;
    DisableCustomersCandies();
}

void MainGameController::FillCustomerPatience() {
    if (!spendBooster(Keys::booster(Booster::Cupcake))) return;
    prefs().increment(Keys::AC_cupCakeWin);
    for (const auto& customer : CustomerController::present()) {
        setRain(*customer, true);
        prefs().setFlag(Keys::isPatienceFilled);
    }
    start(DiableCandies());
}

Routine MainGameController::DiableCandies() {
    AWAIT(Wait::seconds(secondsOfRefill));
    prefs().setFlag(Keys::isCupCakeSelected, false);
    prefs().setFlag(Keys::isPatienceFilled, false);
    AWAIT(Wait::seconds(secondsOfRainAfterRefill));
    DisableCustomersCandies();
}

void MainGameController::DisableCustomersCandies() {
    // Those who have left meanwhile too, or it would rain on their next visit.
    for (const auto& rain : Scene::findComponents<FallingCandyMain>()) rain->setEnabled(false);
    for (const auto& candy : Scene::findAllWithTag(FallingCandy::tag)) candy->destroy();
}

void MainGameController::FreezeTime() {
    if (!isInPlay()) return;
    if (prefs().getInt(Keys::diamondsCount) < GameData::NoOfGemsRequiredToStopTimer) {
        BuyCoinsPop::open(BuyCoinsPop::lacksGems, canvas);
        return;
    }
    prefs().increment(Keys::diamondsCount, -GameData::NoOfGemsRequiredToStopTimer);
    Limit += GameData::NoOfSecondsToStopGameTimer;
    // A freeze bought during another gets its full time.
    timeFreeze.stop();
    timeFreeze = start(UnFreezeTimer());
}

Routine MainGameController::UnFreezeTimer() {
    const Ref<FillClock> dial = object()->get<FillClock>();
    dial->setEnabled(false);
    dial->setEnabled(true);
    prefs().setFlag(Keys::isTimerStopped);
    AWAIT(Wait::seconds(GameData::NoOfSecondsToStopGameTimer));
    prefs().setFlag(Keys::isTimerStopped, false);
    dial->setEnabled(false);
}

/// A clock that was stopped by anything but the booster stays stopped.
void MainGameController::endTimedBoosters() {
    if (timeFreeze.isRunning()) prefs().setFlag(Keys::isTimerStopped, false);
    timeFreeze.stop();
    for (const Keys::Key& key :
         {Keys::isPatienceFilled, Keys::isCandiesSelected, Keys::isCupCakeSelected})
        prefs().setFlag(key, false);
}

void MainGameController::OpenStore() {
    // The upgrade screen hides the level's canvas, and would hide a shop on it too.
    const bool isUpgrading = UpgradeKitchenPopup && UpgradeKitchenPopup->isActive();
    Scene::instantiate(store, isUpgrading ? UpgradeKitchenPopup->parent() : canvas);
}

void MainGameController::switchAutoServe(bool on) {
    AutoServe = on;
    // As many sweeps as there are models: one sweep serves each station only once.
    for (std::size_t sweep = 0; sweep < customers.size(); ++sweep)
        CustomerController::AutoServeCheck();
}

} // namespace skillet
