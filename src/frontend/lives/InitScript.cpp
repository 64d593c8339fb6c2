/*
 * Holds the life count and saves it together with the refill timer and its reference date. Adding,
 * spending and restoring go through setLives, which clamps the count, writes the state and updates
 * the label. Pausing, disabling and quitting first suspend the timer, so that the saved date marks
 * where the refill has to resume.
 */
#include "frontend/lives/InitScript.h"

#include "core/SharedPreferences.h"
#include "engine/draw/Text.h"
#include "frontend/levels/NewLevelPopup.h"
#include "frontend/widgets/PopupReferences.h"

#include <algorithm>

namespace skillet {
namespace {

using Keys = SharedPreferences;

// Sets both flags together, so the tip is armed once, and not at global level 0.
void armLivesTip() {
    if (prefs().isSet(Keys::NotAgainEver) || NewLevelPopup::levelNum < 1) return;
    prefs().setFlag(Keys::canShowLifeTutorial);
    prefs().setFlag(Keys::NotAgainEver);
}

} // namespace

void InitScript::describe(Fields& fields) {
    FIELD(TotalTimeForRestLifeHours);
    FIELD(heartAmount);
    OPERATION(ShowBuyLifePopup);
}

void InitScript::onCreate() {
    Instance = this;
    RestLifeTimer = prefs().getReal(Keys::RestLifeTimer);
    lifes = prefs().getInt(Keys::Lifes);
    const DateTime stored = prefs().getDate(Keys::DateOfExit);
    // Without a saved date the count starts now, and a date in the future is cut back to now.
    DateOfExit = stored == DateTime{} ? Time::wallClock() : std::min(stored, Time::wallClock());
    if (prefs().getInt(Keys::Lauched) == 0) {
        prefs().setInt(Keys::Lauched, 1);
        RestoreLifes();
    }
}

void InitScript::onApplicationPause(bool paused) {
    if (paused) save();
}

int InitScript::GetLife() {
    if (lifes > CapOfLife) RestoreLifes();
    return lifes;
}

void InitScript::AddLife(int count) {
    setLives(lifes + count);
}

void InitScript::RestoreLifes() {
    setLives(CapOfLife);
}

void InitScript::SpendLife(int count) {
    if (prefs().isSet(Keys::isUnlimitedLifeActive) || lifes < 1) return;
    armLivesTip();
    // Time that passed with full lives must not pay this one straight back.
    if (lifes >= CapOfLife) DateOfExit = Time::wallClock();
    // setLives clamps, so spending 3 of 2 lives leaves 0.
    setLives(lifes - count);
}

void InitScript::setLives(int count) {
    lifes = std::clamp(count, 0, CapOfLife);
    write();
    SetHeartImages();
}

void InitScript::SetHeartImages() {
    if (Instance && Instance->heartAmount) Instance->heartAmount->setNumber(GetLife());
}

void InitScript::suspendTimer() {
    // With the timer stopped and lives missing, the old date is kept, because the time since then
    // has not been paid out yet.
    if (startTimer || lifes >= CapOfLife) DateOfExit = Time::wallClock();
    startTimer = false;
}

void InitScript::save() {
    suspendTimer();
    write();
}

void InitScript::write() {
    // The three belong together: after a crash, an older date would pay the same time twice.
    prefs().setReal(Keys::RestLifeTimer, RestLifeTimer);
    prefs().setInt(Keys::Lifes, lifes);
    // A running timer has already counted up to now, so only a stopped one still needs its older
    // date.
    prefs().setDate(Keys::DateOfExit, startTimer ? Time::wallClock() : DateOfExit);
    prefs().flush();
}

void InitScript::ShowBuyLifePopup() {
    if (GetLife() >= CapOfLife) return;
    Scene::instantiate(PopupReferences::instance->NoLifePopup, Scene::find("Canvas"));
}

} // namespace skillet
