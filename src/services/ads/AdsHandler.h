/// Plays rewarded videos and pays the standard reward for them. Every scene has one. A popup says
/// what the video pays, or sets `R` to pay in its own callback, and then asks for the video; an
/// overlay takes every tap until the request has ended, whichever way.
#pragma once

#include "engine/Engine.h"

namespace skillet {

struct AdEvent;
struct Template;

class AdsHandler : public Component {
public:
    static inline Ref<AdsHandler>& Instance = perRun<Ref<AdsHandler>>();

    /// States what the next standard reward pays ("coin", "gems", "win" or "addlife") and whether
    /// the offer to double it follows.
    static void offer(std::string_view rewardType, bool canBeDoubled);

    /// Returns at once. The callback runs only after a video that was watched to its end, before
    /// the standard reward is paid. It replaces that of a request that is still under way.
    void ShowRewardedAds(std::function<void()> callback = {});

    /// The same for a video that pays the standard reward even though `R` is set, as it is by a
    /// continue offer that lies below the shop.
    void ShowStandardVideo(std::function<void()> callback = {});

    void describe(Fields& fields) override;

    /// While it is set, a finished video only runs the callback.
    bool R = false;

private:
    enum class Request { None, Waiting, Showing, Rewarding };

    void onCreate() override;
    void onFirstFrame() override;
    void onUpdate() override;

    void PlayBtnSound();
    void handle(const AdEvent& event);
    void InitializeRewardedAds();
    void LoadRewardedAd();
    void retryLoadLater();
    Routine showRewardedNew();
    /// True when no video was ready.
    bool ShowRewardedAd();
    Routine prepareClip();
    Routine RewardPlayer();
    void payStandardReward();
    void endWithoutReward();
    void setRequest(Request request);

    Ref<SceneObject> g; ///< the wait overlay
    const Template* clip = nullptr;
    Ref<SceneObject> noAdsAwailable;
    Ref<SceneObject> doubleRewardPopup;

    std::function<void()> rewardedCallBack;
    int rewardedRetryAttempt = 0;
    bool ignoresR_ = false;
    RoutineHandle retry_;
    Request request_ = Request::None;
};

} // namespace skillet
