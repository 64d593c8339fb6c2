/*
 * Checks the analytics log that the game writes: which event names and parameters reach it, and
 * what is left of it once it is full. Events are reported through TrackAnalytics or straight to
 * the platform, and the log is read back as one JSON object per line. Only the newest object is
 * compared, so each report is checked before the next one is made.
 */
#include "desktop/AnalyticsFile.h"
#include "harness/Progress.h"
#include "platform/DataFolder.h"
#include "services/analytics/TrackAnalytics.h"
#include "support/GameTest.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace skillet {
namespace {

using Json = nlohmann::json;
using AnalyticsTest = GameTest;

// A missing file reads as empty text and gives an empty list. A line cut in the middle would make
// the parse throw, so reading the log also proves its lines whole.
std::vector<Json> events() {
    std::istringstream lines(platform().files.read(AnalyticsFile::fileName).value_or(""));
    std::vector<Json> all;
    for (std::string line; std::getline(lines, line);) all.push_back(Json::parse(line));
    return all;
}

// Needs at least one event in the log, since back() of an empty list is undefined.
void expectLast(const std::string& event, const Json& parameters) {
    const Json last = events().back();
    EXPECT_EQ(last["event"], event);
    EXPECT_EQ(last["parameters"], parameters);
    EXPECT_EQ(last["time"], Time::wallClock().toString());
}

TEST_F(AnalyticsTest, EventsOfALevelKeepTheirEstablishedNames) {
    enterLevel(launch(), {.restaurant = 6, .level = 4});
    // Level index 4 is reported as 5, counted from one.
    const std::string level = "Restaurant 1 Level: 5";
    EXPECT_EQ(events().back()["event"], "level_start");
    EXPECT_FALSE(events().back()["parameters"].contains("result"));

    TrackAnalytics::MetricaAnalyticsSaveMe(1, 3);
    expectLast("PausePopup", {{"Level_Name", level},
                              {"SecondChance_Action", "WatchedAds"},
                              {"SecondChance_Reason", "Dishes"}});
    TrackAnalytics::MetricaAnalyticsMoreCustomer(5, false);
    expectLast("MoreCustomer", {{"Level_Name", level}, {"MoreCustomer_Action", "ContinueWithAd"}});
    TrackAnalytics::MetricaAnalyticsAddTime(1, true);
    expectLast("MoreTimeFirstTime", {{"Level_Name", level}});
    TrackAnalytics::MetricaAnalyticsLifePopup(0);
    expectLast("BuyLifePopup", {{"BuyLifePopup_Action", "Closed"}});
    TrackAnalytics::MetricaAnalyticsBooster({"Candy"});
    expectLast("BoosterUsed", {{"BoosterNames", Json::array({"Candy"})},
                               {"Level_Name", "Restaurant: 1 Level: 5"}});
}

TEST_F(AnalyticsTest, AFullFileLosesItsOldestWholeLines) {
    launch();
    // Together these events hold over a million characters of text.
    constexpr int count = 1000;
    for (int i = 1; i <= count; ++i) {
        platform().analytics.report("filler", {{"number", i}, {"text", std::string(1000, 'x')}});
        platform().analytics.sendBuffered();
    }
    EXPECT_LE(platform().files.read(AnalyticsFile::fileName)->size(), AnalyticsFile::maxBytes);
    EXPECT_GT(events().size(), 200U);
    EXPECT_EQ(events().back()["parameters"]["number"], count);
}

} // namespace
} // namespace skillet
