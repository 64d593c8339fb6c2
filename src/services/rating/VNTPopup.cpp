/*
 * Handles the two buttons of the rating popup. Either one reports its action to analytics and
 * closes the popup through CloseThis, which needs a PopupOpenClose on the same object. The rating
 * button also needs an AppstoreHandler there.
 */
#include "services/rating/VNTPopup.h"

#include "core/SharedPreferences.h"
#include "core/audio/AudioController.h"
#include "frontend/widgets/PopupOpenClose.h"
#include "services/analytics/TrackAnalytics.h"
#include "services/rating/AppstoreHandler.h"

namespace skillet {
namespace {

constexpr int usualCoinsForRating = 200;
constexpr int ratedAction = 1;
constexpr int laterAction = 2;

} // namespace

void VNTPopup::describe(Fields& fields) {
    OPERATION(OnRateUsPressed);
    OPERATION(LaterBtnClicked);
}

// Read anew on each enabling, so a configuration stored while the popup is open counts from the
// next enabling.
void VNTPopup::onEnable() {
    isrewarded = prefs().getString(SharedPreferences::Rewarded_Rate_Ios) == "YES";
}

void VNTPopup::OnRateUsPressed() {
    TrackAnalytics::MetricaAnalyticsRate(ratedAction);
    prefs().setFlag(SharedPreferences::RateUs);
    if (isrewarded) {
        prefs().increment(SharedPreferences::coinsCount,
                          prefs().getInt(SharedPreferences::VNT_coins, usualCoinsForRating));
    }
    object()->get<AppstoreHandler>()->OpenAppInStore();
    CloseThis();
}

void VNTPopup::LaterBtnClicked() {
    TrackAnalytics::MetricaAnalyticsRate(laterAction);
    CloseThis();
}

void VNTPopup::CloseThis() {
    AudioController::click(object());
    object()->get<PopupOpenClose>()->HandlePopup();
}

} // namespace skillet
