/*
 * Checks the rules that hang on the calendar: the streak of daily rewards, the count of play days,
 * the comparison of the device's date with a server's, and the dates saved on the way. Days pass
 * by advancing the simulated clock and running the day routine again, after which the tests read
 * the preferences. The server's answers arrive in real time instead, so those tests keep stepping
 * the game until the static isCheckingTime falls, and only then read isTimeOk.
 */
#include "core/GameTimeManager.h"
#include "core/SharedPreferences.h"
#include "harness/Progress.h"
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
    // With 0 days the clock stands still and only the routine runs again, which shows that a
    // second run on one day changes nothing.
    void comeBackAfter(int days) {
        game->clock.advance(static_cast<double>(days * DateTime::secondsPerDay));
        runDayRoutine();
    }
    // Writes what the streak test needs of a claim straight into the preferences: claimed now, the
    // next one due a day later, and nothing to receive until the routine raises the flag again.
    static void claimReward() {
        prefs().setDate(SharedPreferences::DateForClaimReward, Time::wallClock());
        prefs().setDate(SharedPreferences::DateForNextReward, Time::wallClock().plusDays(1));
        prefs().setFlag(SharedPreferences::CanReciveDailyReward, false);
    }
    /// Launches on 2 March 2026 at 10:00 against a server that gives this answer.
    bool trustsDateAfter(LoopbackServer::Answer answer, PreferenceEntries saved = {}) {
        launch({.settings = {.dateCheckUrl = server.route("/", std::move(answer))},
                .saved = std::move(saved)});
        // The limit is in real time, as the simulated clock does not hurry a socket. Each pass
        // sleeps briefly and then steps the game, which is what lets it take the answer in.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (GameTimeManager::isCheckingTime && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            game->step();
        }
        // Tells a wait that ran out from an answer that was judged; without it a timeout would
        // look like a verdict.
        EXPECT_FALSE(GameTimeManager::isCheckingTime);
        return GameTimeManager::isTimeOk;
    }

    LoopbackServer server;
};

TEST_F(GameTimeManagerTest, TheRewardStreakWrapsAfterAWeekAndRestartsAfterAGap) {
    launch();
    runDayRoutine();
    // Each pass claims the reward of its day, sees that the same day offers no other, and moves on
    // one day. After day 7 the counter must read 1 again.
    for (const int day : {1, 2, 3, 4, 5, 6, 7, 1, 2}) {
        ASSERT_TRUE(prefs().isSet(SharedPreferences::CanReciveDailyReward));
        ASSERT_EQ(prefs().getInt(SharedPreferences::DailyRewardCounter), day);
        claimReward();
        comeBackAfter(0);
        ASSERT_FALSE(prefs().isSet(SharedPreferences::CanReciveDailyReward));
        comeBackAfter(1);
    }
    // The loop ended a day after the claim of day 2, so day 3 is on offer here. It is not claimed,
    // and five days later the counter still reads 3.
    comeBackAfter(5);
    EXPECT_EQ(prefs().getInt(SharedPreferences::DailyRewardCounter), 3)
        << "an unclaimed reward waits";
    claimReward();
    // The next reward was due one day after the claim; coming back after two days misses it, and
    // the streak starts over.
    comeBackAfter(2);
    EXPECT_EQ(prefs().getInt(SharedPreferences::DailyRewardCounter), 1);
}

TEST_F(GameTimeManagerTest, APlayDayCountsOnceFromTheSecondDayOn) {
    launch();
    runDayRoutine();
    comeBackAfter(0);
    EXPECT_EQ(prefs().getInt(SharedPreferences::AC_playDays), 0);
    EXPECT_EQ(prefs().getInt(SharedPreferences::newday), 0);
    // Three days away add one play day, not three, and the second run on that day adds none.
    comeBackAfter(3);
    comeBackAfter(0);
    EXPECT_EQ(prefs().getInt(SharedPreferences::AC_playDays), 1);
    EXPECT_EQ(prefs().getInt(SharedPreferences::newday), 1);
    EXPECT_TRUE(prefs().isSet(SharedPreferences::CanGiveReturnerReward));
}

TEST_F(GameTimeManagerTest, OnlyAnAnswerThatNamesAnotherDayStopsTheCalendarAndTheLives) {
    struct Case {
        std::string_view what;
        LoopbackServer::Answer answer;
        bool trusted;
    };
    // The device stands at 10:00 on 2 March. Days are compared, not hours: 23:59:59 that day
    // passes, while one second later is another day and fails. An answer without a readable date
    // leaves the trust in place.
    const Case cases[] = {
        {"today", {.headers = {{"Date", "Mon, 02 Mar 2026 23:59:59 GMT"}}}, true},
        {"an error", {.status = 503}, true},
        {"no date", {}, true},
        {"an empty date", {.headers = {{"Date", ""}}}, true},
        {"a date that cannot be read", {.headers = {{"Date", "soon"}}}, true},
        {"a day that does not exist",
         {.headers = {{"Date", "Mon, 31 Feb 2026 10:00:00 GMT"}}},
         true},
        {"tomorrow", {.headers = {{"Date", "Tue, 03 Mar 2026 00:00:00 GMT"}}}, false},
    };
    for (const auto& [what, answer, trusted] : cases) {
        SCOPED_TRACE(what);
        // Three hours ago the last life was spent; six of the wait give them all back.
        const bool isTimeOk = trustsDateAfter(
            answer, {{"Lauched", 1}, {"Lifes", 0}, {"DateOfExit", "2026-03-02 07:00:00"}});
        EXPECT_EQ(isTimeOk, trusted);
        writeProgress({.level = 2});
        game->openScene("LevelsLayer");
        game->step(2);
        // When trusted, three hours hold six waits of thirty minutes, more than the five lives
        // that fit. Otherwise the time away counts for nothing, and a whole wait has just begun,
        // hence 29:59.
        EXPECT_EQ(game->textOf("Lives/Count"), trusted ? "5" : "0");
        EXPECT_EQ(game->textOf("Lives/Label"), trusted ? "Full" : "29:59");
        runDayRoutine();
        EXPECT_EQ(prefs().isSet(SharedPreferences::CanReciveDailyReward), trusted);
    }
}

TEST_F(GameTimeManagerTest, TheServersDateIsHeldAgainstTheDevicesWhenTheAnswerComes) {
    // Asked three seconds before midnight; the answer comes four seconds later.
    struct Case {
        std::string_view what;
        std::string date;
        bool trusted;
    };
    const Case cases[] = {
        {"a right clock", "Tue, 03 Mar 2026 00:00:01 GMT", true},
        {"a clock a day behind", "Wed, 04 Mar 2026 00:00:01 GMT", false},
        {"a clock that the answer finds still on the day before", "Mon, 02 Mar 2026 23:59:58 GMT",
         false},
    };
    for (const auto& [what, date, trusted] : cases) {
        SCOPED_TRACE(what);
        launch({.now = DateTime::of(2026, 3, 2, 23, 59, 57),
                .settings = {.dateCheckUrl = server.route(
                                 "/", {.headers = {{"Date", date}}, .delaySeconds = 1})}});
        // Moves the device from 23:59:57 on 2 March to 00:00:01 on 3 March while the server holds
        // its answer back. A date of 3 March is therefore right, although the question was asked
        // on the 2nd.
        game->clock.advance(4);
        // Makes sure that the answer was not judged before the clock moved; otherwise the case
        // would prove nothing.
        ASSERT_TRUE(GameTimeManager::isCheckingTime);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (GameTimeManager::isCheckingTime && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            game->step();
        }
        EXPECT_EQ(GameTimeManager::isTimeOk, trusted);
    }
}

TEST_F(GameTimeManagerTest, TheLastDayOfTheCalendarIsOnePlayDayAndItsDatesReadBack) {
    // The day after this one would need a year of five digits. The saved date of the next play day
    // must still be one that parse accepts, and relaunches at later hours must not look like a new
    // day.
    launch({.now = DateTime::of(9999, 12, 31, 10)});
    game->run(1);
    for (const int hours : {1, 2, 3}) {
        game->relaunch(3600);
        game->run(1);
        EXPECT_FALSE(prefs().isSet(SharedPreferences::CanGiveReturnerReward))
            << hours << " hours on";
        EXPECT_EQ(prefs().getInt(SharedPreferences::AC_playDays), 0);
    }
    // Comes before the dates are read, since they are looked up in what the game flushed and
    // DateOfExit is saved on quitting.
    game->quit();
    for (const char* key : {"CurrentPlayDayDate", "NextPlayDayDate", "DateOfExit"}) {
        const auto text = game->flushed(key);
        ASSERT_TRUE(text && std::holds_alternative<std::string>(*text)) << key;
        EXPECT_TRUE(DateTime::parse(std::get<std::string>(*text))) << key;
    }
}

TEST_F(GameTimeManagerTest, TheCoolDownTakesTenMinutesAcrossScenes) {
    launch();
    int calls = 0;
    GameTimeManager::reactivateRelaxCorner = false;
    GameTimeManager::instance->StartCountDown();
    game->openScene(titleScene);
    GameTimeManager::onRelaxCornerReady = [&calls] { ++calls; };
    // At this scale 5.9 seconds of frames make 590 seconds, just short of the 600, and 0.2 more
    // make 610. The countdown began before the title opened, so it has to outlast the change of
    // scene.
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
