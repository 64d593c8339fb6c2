/*
 * Turns the popup's three buttons into a purchase, a video or a plain closing. Each way out ends
 * in CloseLifePopup, which destroys the object in the closing's callback. A purchase that the
 * player cannot pay for leaves the popup open.
 */
#include "frontend/lives/NoLifePopup.h"

#include "core/SharedPreferences.h"
#include "core/audio/AudioController.h"
#include "engine/draw/Text.h"
#include "frontend/lives/InitScript.h"
#include "frontend/widgets/PopupOpenClose.h"
#include "frontend/widgets/PopupReferences.h"
#include "services/ads/AdsHandler.h"
#include "services/analytics/TrackAnalytics.h"
#include "services/shop/BuyCoinsPop.h"

namespace skillet {
namespace {

constexpr int reportClosed = 0;
constexpr int reportPaidGems = 1;
constexpr int reportWatchedVideo = 2;

} // namespace

void NoLifePopup::describe(Fields& fields) {
    REQUIRED(price);
    OPERATION(OnBuyWithGems);
    OPERATION(OnWatchAds);
    OPERATION(CloseLifePopup);
}

void NoLifePopup::onCreate() {
    price->setNumber(refillGems);
}

void NoLifePopup::OnBuyWithGems() {
    AudioController::click(object());
    // A balance equal to the price is enough: 75 gems pass and leave 0, while 74 open the shop
    // beside this popup and change nothing.
    if (prefs().getInt(SharedPreferences::diamondsCount) < refillGems) {
        BuyCoinsPop::open(BuyCoinsPop::lacksGems, object()->parent());
        return;
    }
    prefs().increment(SharedPreferences::diamondsCount, -refillGems);
    InitScript::AddLife(InitScript::CapOfLife);
    Scene::instantiate(PopupReferences::instance->LifeCongImg, object()->parent());
    TrackAnalytics::MetricaAnalyticsLifePopup(reportPaidGems);
    CloseLifePopup(false);
}

void NoLifePopup::OnWatchAds() {
    AudioController::click(object());
    AdsHandler::offer("addlife", true);
    TrackAnalytics::MetricaAnalyticsLifePopup(reportWatchedVideo);
    // The popup may be gone by the time the video ends, so the callback holds a Ref and tests it
    // first.
    AdsHandler::Instance->ShowRewardedAds([popup = Ref<NoLifePopup>(this)] {
        if (popup) popup->CloseLifePopup(false);
    });
}

void NoLifePopup::CloseLifePopup(bool force) {
    // The other two ways out pass false, as they have already clicked and reported for themselves.
    if (force) {
        AudioController::click(object());
        TrackAnalytics::MetricaAnalyticsLifePopup(reportClosed);
    }
    object()->get<PopupOpenClose>()->HandlePopup([this] { object()->destroy(); });
}

} // namespace skillet
