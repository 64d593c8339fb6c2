/*
 * Turns game happenings into named events with parameters and passes them through report, which
 * also flushes the buffer. Numbers for actions and reasons become words in nameOf. The operations
 * are static and do not use the reporter's own Instance, so they work without such a component in
 * the scene.
 */
#include "services/analytics/TrackAnalytics.h"

#include "frontend/levels/NewLevelPopup.h"
#include "frontend/map/ResSceneControler.h"
#include "level/MainGameController.h"
#include "platform/Analytics.h"
#include "platform/Http.h"

namespace skillet {
namespace {

using Parameters = Analytics::Parameters;

void report(std::string_view event, const Parameters& parameters) {
    platform().analytics.report(event, parameters);
    platform().analytics.sendBuffered();
}

/// The names go by number from `first` on. The last one also stands for every other number.
std::string nameOf(int number, std::initializer_list<std::string_view> names, int first = 0) {
    // With two names and first at 1, number 1 gives index 0 and the first name, and 2 gives the
    // second. Number 0 gives index -1, which is not listed and so falls back to the last name.
    const int index = number - first;
    const bool listed = index >= 0 && index < std::ssize(names);
    return std::string(listed ? std::data(names)[index] : *std::rbegin(names));
}

Parameters::value_type levelLabel() {
    const Ref<MainGameController> level = MainGameController::Instance;
    // Without a running level the label is sent empty, so popups can report from other scenes too.
    return {"Level_Name", level ? level->level_name : ""};
}

void reportContinueOffer(const std::string& offer, int actionNum, bool firstTime) {
    // The first offer is an event of its own, such as "MoreCustomerFirstTime", and carries only
    // the level; the action number is ignored. Later ones are sent as "MoreCustomer" with
    // "MoreCustomer_Action".
    if (firstTime) return report(offer + "FirstTime", {levelLabel()});
    report(offer,
           {levelLabel(),
            {offer + "_Action", nameOf(actionNum, {"Closed", "Booster Uses", "ContinueWithAd"})}});
}

} // namespace

void TrackAnalytics::MetricaAnalyticsLevelInfo(bool isStart, int levelNumber,
                                               std::string_view levelName, int levelCount,
                                               std::string_view levelDiff, std::string_view result,
                                               int time) {
    Parameters parameters{{"level_number", levelNumber},
                          {"level_name", std::string(levelName)},
                          {"level_count", levelCount},
                          {"level_diff", std::string(levelDiff)}};
    if (!isStart) {
        parameters.emplace_back("result", std::string(result));
        parameters.emplace_back("time", time);
    }
    report(isStart ? "level_start" : "level_finish", parameters);
}

void TrackAnalytics::MetricaAnalyticsRate(int actionNum) {
    // Numbers start at 1 here, so 0 is reported as "Later", just like 2.
    report("RateUsPopup", {{"rateUs_Action", nameOf(actionNum, {"RateUS", "Later"}, 1)}});
}

void TrackAnalytics::MetricaAnalyticsMoreCustomer(int actionNum, bool firstTime) {
    reportContinueOffer("MoreCustomer", actionNum, firstTime);
}

void TrackAnalytics::MetricaAnalyticsAddTime(int actionNum, bool firstTime) {
    reportContinueOffer("MoreTime", actionNum, firstTime);
}

void TrackAnalytics::MetricaAnalyticsPause(int actionNum) {
    report("PausePopup",
           {levelLabel(), {"Pause_Action", nameOf(actionNum, {"Continue", "Leave"})}});
}

void TrackAnalytics::MetricaAnalyticsSaveMe(int actionNum, int message) {
    // Shares its event name with MetricaAnalyticsPause; the parameter names tell the two apart.
    // Actions count from 0 but reasons from 1, so message 2 gives "Trash" while 0 and 3 both give
    // "Dishes".
    report("PausePopup",
           {levelLabel(),
            {"SecondChance_Action", nameOf(actionNum, {"UsedBooster", "WatchedAds", "Close_Lose"})},
            {"SecondChance_Reason", nameOf(message, {"NLC", "Trash", "Dishes"}, 1)}});
}

void TrackAnalytics::MetricaAnalyticsLifePopup(int actionNum) {
    report("BuyLifePopup",
           {{"BuyLifePopup_Action",
             nameOf(actionNum, {"BoughtWithGems", "BoughtWithGems", "Closed"}, 1)}});
}

void TrackAnalytics::MetricaAnalyticsBooster(const std::vector<std::string>& boosterName) {
    // Built from the map's selection and not from levelLabel, so no level has to be running.
    // Indexes 0 and 4 read "Restaurant: 1 Level: 5".
    const std::string level = fmt::format(
        "Restaurant: {} Level: {}", ResSceneControler::resIndex + 1, NewLevelPopup::resLevel + 1);
    report("BoosterUsed", {{"BoosterNames", boosterName}, {"Level_Name", level}});
}

void TrackAnalytics::MetricaAnalyticsAdsInfo(int eventType, std::string_view adType,
                                             std::string_view placement, std::string_view result) {
    Log::error("sending ads event");
    // Here the number picks the name of the event itself and not a parameter; 2 and any unlisted
    // number give "video_ads_watch".
    report(nameOf(eventType, {"video_ads_available", "video_ads_started", "video_ads_watch"}),
           {{"ad_type", std::string(adType)},
            {"placement", std::string(placement)},
            {"result", std::string(result)},
            {"connection", platform().http.isNetworkReachable()}});
}

} // namespace skillet
