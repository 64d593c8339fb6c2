/*
 * Takes a video request through waiting, showing and rewarding and back to none, driven by events
 * polled from the ad service. ShowRewardedAds keeps the callback and starts the wait, and handle
 * reacts to what the service reports. A reward runs the callback and then, unless the caller pays,
 * the standard payment; a request that fails or is closed early ends in endWithoutReward. The
 * reward type and the doubling flags lie in the preferences, so offer has to be called before the
 * payment reads them.
 */
#include "services/ads/AdsHandler.h"

#include "core/SharedPreferences.h"
#include "core/audio/AudioController.h"
#include "engine/content/Template.h"
#include "engine/draw/Stage.h"
#include "frontend/lives/InitScript.h"
#include "platform/Ads.h"
#include "platform/Display.h"
#include "platform/Settings.h"
#include "services/rewards/DoubleMyReward.h"

#include <algorithm>

namespace skillet {
namespace {

constexpr float secondsBeforeVideo = 1;
constexpr float secondsBeforeReward = 1;
/// The wait after a failed load doubles this many times, to 64 seconds.
constexpr int longestBackOff = 6;

constexpr int coinsPerVideo = 50;
constexpr int gemsPerVideo = 5;
constexpr int livesPerVideo = 1;

} // namespace

void AdsHandler::describe(Fields& fields) {
    REQUIRED(g);
    REQUIRED(clip);
    REQUIRED(noAdsAwailable);
    FIELD(doubleRewardPopup);
    OPERATION(PlayBtnSound);
}

void AdsHandler::offer(std::string_view rewardType, bool canBeDoubled) {
    prefs().setFlag(SharedPreferences::CanShowDRpopup, canBeDoubled);
    prefs().setString(SharedPreferences::RewardType, rewardType);
}

void AdsHandler::onCreate() {
    Instance = this;
    // The game may have been left in the middle of a doubling video.
    prefs().setFlag(SharedPreferences::CanDoubleReward, false);
}

void AdsHandler::PlayBtnSound() {
    AudioController::click(object());
}

void AdsHandler::onFirstFrame() {
    // Nothing is loaded yet; the first load follows when onUpdate picks up the Initialised event.
    platform().ads.initialise(platform().settings.adSdkKey);
}

void AdsHandler::onUpdate() {
    // Only the handler created last polls. Taking an event removes it from the queue, so two
    // pollers would each miss some.
    if (Instance != this) return;
    while (const auto event = platform().ads.nextEvent()) handle(*event);
}

void AdsHandler::handle(const AdEvent& event) {
    using Kind = AdEvent::Kind;
    switch (event.kind) {
    case Kind::Initialised: InitializeRewardedAds(); break;
    case Kind::Loaded:
        Log::info("Rewarded ad loaded");
        // The next failure then starts again at the shortest wait.
        rewardedRetryAttempt = 0;
        break;
    case Kind::LoadFailed:
        Log::info("Rewarded ad failed to load with error code: {}", event.errorCode);
        retryLoadLater();
        break;
    case Kind::DisplayFailed:
        Log::info("Rewarded ad failed to display with error code: {}", event.errorCode);
        LoadRewardedAd();
        endWithoutReward();
        noAdsAwailable->setActive(true);
        break;
    case Kind::Displayed:
        Log::info("Rewarded ad displayed");
        Scene::instantiate(clip, object());
        start(prepareClip());
        break;
    case Kind::Clicked: Log::info("Rewarded ad clicked"); break;
    case Kind::Hidden:
        Log::info("Rewarded ad dismissed");
        LoadRewardedAd();
        // A clip closed early is still Showing and ends here. Once RewardPlayer has moved the
        // request to Rewarding, hiding the clip must not drop the callback that is about to run.
        if (request_ == Request::Showing) endWithoutReward();
        break;
    case Kind::RewardReceived:
        Log::info("Rewarded ad received reward");
        start(RewardPlayer());
        break;
    case Kind::RevenuePaid: Log::info("Rewarded ad revenue paid"); break;
    }
}

// The service's events are polled, so there is nothing to subscribe to.
void AdsHandler::InitializeRewardedAds() {
    LoadRewardedAd();
}

void AdsHandler::LoadRewardedAd() {
    platform().ads.load(platform().settings.adUnitId);
}

void AdsHandler::retryLoadLater() {
    // The counter rises before it is used: the first failure waits 2 seconds, the second 4, and
    // the sixth and later ones 64.
    const int seconds = 1 << std::min(longestBackOff, ++rewardedRetryAttempt);
    // A request that finds no video loads one too, and must not leave a second timer running.
    retry_.stop();
    retry_ = after(Wait::seconds(static_cast<float>(seconds)), [this] { LoadRewardedAd(); });
}

void AdsHandler::ShowRewardedAds(std::function<void()> callback) {
    rewardedCallBack = std::move(callback);
    ignoresR_ = false;
    // A request under way takes over the new callback but gets no second routine, so one video
    // serves both calls.
    if (request_ == Request::None) start(showRewardedNew());
}

void AdsHandler::ShowStandardVideo(std::function<void()> callback) {
    ShowRewardedAds(std::move(callback));
    // Has to follow the call, since ShowRewardedAds clears the flag. RewardPlayer reads it only
    // when the reward is due.
    ignoresR_ = true;
}

Routine AdsHandler::showRewardedNew() {
    // Raises the overlay at once, so no second tap gets through during the wait.
    setRequest(Request::Waiting);
    AWAIT(Wait::realSeconds(secondsBeforeVideo));
    if (ShowRewardedAd()) {
        endWithoutReward();
        noAdsAwailable->setActive(true);
    }
}

bool AdsHandler::ShowRewardedAd() {
    const std::string& adUnit = platform().settings.adUnitId;
    if (!platform().ads.isReady(adUnit)) {
        // This load serves a later request; the current one ends without a video.
        LoadRewardedAd();
        return true;
    }
    // Set before the video is asked for, so that a hide event finds the request Showing.
    setRequest(Request::Showing);
    platform().ads.show(adUnit);
    return false;
}

/// Once the clip is up, draws ahead the pictures of what it still hides: the dishes that pop in
/// after the first one.
Routine AdsHandler::prepareClip() {
    AWAIT(Wait::endOfFrame());
    Display& display = platform().display;
    if (display.wantsFrames()) display.prepare(Stage::preview(*object()).drawList());
}

Routine AdsHandler::RewardPlayer() {
    setRequest(Request::Rewarding);
    AWAIT(Wait::realSeconds(secondsBeforeReward));
    // Cleared before the callback runs, because ShowRewardedAds starts a new request only from
    // None, and the callback may ask for one.
    setRequest(Request::None);
    // A callback that hides its popup clears `R` on the way. Only a standard reward is ever
    // doubled.
    const bool callerPays = R && !ignoresR_ && !prefs().isSet(SharedPreferences::CanDoubleReward);
    // The member is emptied before the call, so a callback that requests another video can store
    // its own without it being wiped afterwards.
    if (const auto callback = std::exchange(rewardedCallBack, {})) callback();
    if (!callerPays) payStandardReward();
}

void AdsHandler::payStandardReward() {
    AudioController::play(Sound::RewardCollect, object());
    const int times = prefs().isSet(SharedPreferences::CanDoubleReward) ? 2 : 1;
    // Used up by this payment, so the next video pays the single amount. A doubled "win" gives 100
    // coins and 10 gems, but no lives.
    prefs().setFlag(SharedPreferences::CanDoubleReward, false);
    const int coins = coinsPerVideo * times;
    const int gems = gemsPerVideo * times;
    const int lives = livesPerVideo * times;

    const std::string type = prefs().getString(SharedPreferences::RewardType);
    if (type == "coin" || type == "win") prefs().increment(SharedPreferences::coinsCount, coins);
    if (type == "gems" || type == "win") prefs().increment(SharedPreferences::diamondsCount, gems);
    if (type == "addlife") InitScript::AddLife(lives);
    // Counts towards the challenge of watching videos, whatever the type paid.
    prefs().increment(SharedPreferences::C_WatchAd);

    // The popup is the one optional field, so a scene may leave it out; the payment is already
    // complete here.
    if (!doubleRewardPopup) return;
    doubleRewardPopup->get<DoubleMyReward>()->SetDiscriptioTxt(type, coins, gems, lives);
    if (prefs().isSet(SharedPreferences::CanShowDRpopup)) doubleRewardPopup->setActive(true);
}

void AdsHandler::endWithoutReward() {
    // Otherwise a doubling that was given up would double some later video.
    prefs().setFlag(SharedPreferences::CanDoubleReward, false);
    rewardedCallBack = {};
    setRequest(Request::None);
}

void AdsHandler::setRequest(Request request) {
    request_ = request;
    // The overlay is switched nowhere else in this class, so changing request_ directly would
    // leave it out of step.
    g->setActive(request != Request::None);
}

} // namespace skillet
