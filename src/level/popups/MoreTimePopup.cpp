/*
 * Adds time to the level's limit when the player accepts, or marks the level as finished on a
 * refusal. Both ways report the answer, then close through one method that sets the outcome and
 * restores normal speed.
 */
#include "level/popups/MoreTimePopup.h"

#include "core/SharedPreferences.h"
#include "core/audio/AudioController.h"
#include "level/MainGameController.h"
#include "services/analytics/TrackAnalytics.h"

namespace skillet {
namespace {

constexpr float extraSeconds = 30;

} // namespace

void MoreTimePopup::describe(Fields& fields) {
    FirstFreeContinuePopup::describe(fields);
    OPERATION(onCloseBtn);
}

void MoreTimePopup::onEnable() {
    FirstFreeContinuePopup::onEnable();
    // A free offer is reported here, when it is shown, which is why `carryOn` leaves the free
    // payment out of its own report.
    if (isFree()) TrackAnalytics::MetricaAnalyticsAddTime(reportedBooster, true);
}

void MoreTimePopup::carryOn(Payment payment) {
    if (payment != Payment::Free) TrackAnalytics::MetricaAnalyticsAddTime(reported(payment));
    MainGameController::Limit += extraSeconds;
    if (const Ref<SceneObject> clockTick = MainGameController::Instance->object()->child(0))
        clockTick->setActive(false);
    prefs().increment(SharedPreferences::AC_buyTime);
    // Paid uses count too, so after any first use the offer is no longer free.
    countUse();
    CloseAddTimePOpup(false);
}

void MoreTimePopup::onCloseBtn() {
    TrackAnalytics::MetricaAnalyticsAddTime(reportedDecline);
    AudioController::click(object());
    CloseAddTimePOpup(true);
}

void MoreTimePopup::CloseAddTimePOpup(bool finish) {
    MainGameController::gameIsFinished = finish;
    close();
    Time::setScale(1);
}

} // namespace skillet
