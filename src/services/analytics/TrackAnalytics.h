/// The game's one reporter of analytics events. Each operation reports one event and has it sent at
/// once. The names and values are what earlier reports hold, so they stay as they are, however odd.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class TrackAnalytics : public Component {
public:
    /// The first reporter of the running scene.
    static inline Ref<TrackAnalytics>& Instance = perRun<Ref<TrackAnalytics>>();

    /// `result` and `time` are reported only with a finish.
    static void MetricaAnalyticsLevelInfo(bool isStart, int levelNumber, std::string_view levelName,
                                          int levelCount, std::string_view levelDiff,
                                          std::string_view result, int time);
    /// 1 rated; otherwise put off.
    static void MetricaAnalyticsRate(int actionNum);
    /// 0 closed, 1 used a booster; otherwise watched a video.
    static void MetricaAnalyticsMoreCustomer(int actionNum, bool firstTime = false);
    /// As `MetricaAnalyticsMoreCustomer`.
    static void MetricaAnalyticsAddTime(int actionNum, bool firstTime = false);
    /// 0 went on; otherwise left.
    static void MetricaAnalyticsPause(int actionNum);
    /// 0 used a booster, 1 watched a video; otherwise gave up. `message` is 1 for a lost customer,
    /// 2 for trashed food and otherwise for burned food.
    static void MetricaAnalyticsSaveMe(int actionNum, int message);
    /// 1 paid gems, 2 watched a video; otherwise closed.
    static void MetricaAnalyticsLifePopup(int actionNum);
    static void MetricaAnalyticsBooster(const std::vector<std::string>& boosterName);
    /// 0 available, 1 started; otherwise watched.
    static void MetricaAnalyticsAdsInfo(int eventType, std::string_view adType,
                                        std::string_view placement, std::string_view result);

private:
    void onCreate() override {
        if (!Instance) Instance = this;
    }
};

} // namespace skillet
