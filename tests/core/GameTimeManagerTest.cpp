#include "core/GameTimeManager.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

#include <chrono>
#include <thread>

namespace skillet {
namespace {

class GameTimeManagerTest : public GameTest {
protected:
    void runDayRoutine() {
        GameTimeManager::instance->CalculateDayForReward();
        game->step(2);
    }
    void comeBackAfter(int days) {
        game->clock.advance(static_cast<double>(days * DateTime::secondsPerDay));
        runDayRoutine();
    }
    static void claimReward() {
        prefs().setDate("DateForClaimReward", Time::wallClock());
        prefs().setDate("DateForNextReward", Time::wallClock().plusDays(1));
        prefs().setFlag("CanReciveDailyReward", false);
    }
    /// Launches on 2 March 2026 against a server that gives this answer.
    bool trustsDateAfter(LoopbackServer::Answer answer) {
        launch({.settings = {.dateCheckUrl = server.route("/", std::move(answer))}});
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (GameTimeManager::isCheckingTime && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            game->step();
        }
        EXPECT_FALSE(GameTimeManager::isCheckingTime);
        return GameTimeManager::isTimeOk;
    }

    LoopbackServer server;
};

TEST_F(GameTimeManagerTest, TheRewardStreakWrapsAfterAWeekAndRestartsAfterAGap) {
    launch();
    runDayRoutine();
    for (const int day : {1, 2, 3, 4, 5, 6, 7, 1, 2}) {
        ASSERT_TRUE(prefs().isSet("CanReciveDailyReward"));
        ASSERT_EQ(prefs().getInt("DailyRewardCounter"), day);
        claimReward();
        comeBackAfter(0);
        ASSERT_FALSE(prefs().isSet("CanReciveDailyReward"));
        comeBackAfter(1);
    }
    comeBackAfter(5);
    EXPECT_EQ(prefs().getInt("DailyRewardCounter"), 3) << "an unclaimed reward waits";
    claimReward();
    comeBackAfter(2);
    EXPECT_EQ(prefs().getInt("DailyRewardCounter"), 1);
}

TEST_F(GameTimeManagerTest, APlayDayCountsOnceFromTheSecondDayOn) {
    launch();
    runDayRoutine();
    comeBackAfter(0);
    EXPECT_EQ(prefs().getInt("AC_playDays"), 0);
    EXPECT_EQ(prefs().getInt("newday"), 0);
    comeBackAfter(3);
    comeBackAfter(0);
    EXPECT_EQ(prefs().getInt("AC_playDays"), 1);
    EXPECT_EQ(prefs().getInt("newday"), 1);
    EXPECT_TRUE(prefs().isSet("CanGiveReturnerReward"));
}

TEST_F(GameTimeManagerTest, OnlyAnAnswerWithoutTodaysDateStopsTheCalendar) {
    EXPECT_TRUE(trustsDateAfter({.headers = {{"Date", "Mon, 02 Mar 2026 23:59:59 GMT"}}}));
    EXPECT_TRUE(trustsDateAfter({.status = 503}));
    EXPECT_FALSE(trustsDateAfter({.headers = {{"Date", "soon"}}}));
    EXPECT_FALSE(trustsDateAfter({.headers = {{"Date", "Tue, 03 Mar 2026 00:00:00 GMT"}}}));
    runDayRoutine();
    EXPECT_FALSE(prefs().isSet("CanReciveDailyReward"));
}

TEST_F(GameTimeManagerTest, TheCoolDownTakesTenMinutesAcrossScenes) {
    launch();
    int calls = 0;
    GameTimeManager::reactivateRelaxCorner = false;
    GameTimeManager::instance->StartCountDown();
    game->openScene(titleScene);
    GameTimeManager::onRelaxCornerReady = [&calls] { ++calls; };
    Time::setScale(100);
    game->run(5.9f);
    EXPECT_FALSE(GameTimeManager::reactivateRelaxCorner);
    game->run(0.2f);
    EXPECT_TRUE(GameTimeManager::reactivateRelaxCorner);
    EXPECT_EQ(calls, 1);
}

TEST_F(GameTimeManagerTest, QuittingSavesTheTime) {
    launch();
    game->quit();
    EXPECT_EQ(game->flushed("DateOfExit"), PreferenceValue(game->clock.now().toString()));
}

} // namespace
} // namespace skillet
