/*
 * Lets the level run on for a moment after opening, then stops time until the player answers.
 * Accepting records the extra customers before the level controller is called, and both answers
 * end in the same closing step.
 */
#include "level/popups/OutOfCustomers.h"

#include "core/SharedPreferences.h"
#include "core/audio/AudioController.h"
#include "level/MainGameController.h"
#include "services/analytics/TrackAnalytics.h"

namespace skillet {
namespace {

constexpr float secondsBeforeStopping = 1;

} // namespace

void OutOfCustomers::describe(Fields& fields) {
    FirstFreeContinuePopup::describe(fields);
    OPERATION(onCloseBtn);
}

void OutOfCustomers::onEnable() {
    FirstFreeContinuePopup::onEnable();
    // Both marks of an earlier offer are cleared, so that only this popup's answer can set them
    // again.
    prefs().setInt(SharedPreferences::extraCustomersForVideo, 0);
    canUseExtraCustomersOrder = false;
    EnableBlackBG = after(Wait::seconds(secondsBeforeStopping), [] { Time::setScale(0); });
}

void OutOfCustomers::carryOn(Payment payment) {
    TrackAnalytics::MetricaAnalyticsMoreCustomer(reported(payment));
    if (payment == Payment::Video) prefs().setInt(SharedPreferences::extraCustomersForVideo, 1);
    canUseExtraCustomersOrder = true;
    prefs().setFlag(SharedPreferences::OutOfCustomersPurchased);
    prefs().increment(SharedPreferences::AC_buyCustomer);
    countUse();
    ClosingPopup();
}

void OutOfCustomers::onCloseBtn() {
    AudioController::click(object());
    TrackAnalytics::MetricaAnalyticsMoreCustomer(reportedDecline);
    ClosingPopup();
}

void OutOfCustomers::ClosingPopup() {
    // An answer within the first second comes before the delayed stop, which would otherwise still
    // freeze time during the closing.
    EnableBlackBG.stop();
    MainGameController::canShowOutOfCustomerPop = false;
    // The controller is called after either answer, so `canUseExtraCustomersOrder` must already
    // hold the decision.
    MainGameController::Instance->ShowOutOfCustomersPop();
    close([] { Time::setScale(1); });
}

} // namespace skillet
