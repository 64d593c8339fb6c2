/*
 * Follows the lives counter through launches, absences, spending and refills. arriveWith saves a
 * number of lives and opens the map, where time away is turned into lives at one per 30 minutes;
 * most cases then move the clock with away or relaunch and read the label or the saved count.
 * Order matters, since time away is credited on the map and not on the title screen, and not
 * before the date check has ended. The last cases start in a level to cover notices and the price
 * of leaving.
 */
#include "core/GameTimeManager.h"
#include "core/SharedPreferences.h"
#include "frontend/lives/InitScript.h"
#include "frontend/lives/LifeNotification.h"
#include "harness/Progress.h"
#include "platform/Notifications.h"
#include "support/GameTest.h"

namespace skillet {
namespace {

using Keys = SharedPreferences;

class LivesTest : public GameTest {
protected:
    void arriveWith(int lives, PreferenceEntries saved = {}) {
        // The launch mark makes this a returning player; without it the game would hand out the
        // five lives of a first launch. The saved number is passed on unchanged, so 7 can be used
        // to test the cap of 5.
        saved.insert(saved.end(), {{"Lauched", 1}, {"Lifes", lives}});
        launch({.saved = std::move(saved)});
        writeProgress({.level = 2});
        openMap();
    }
    void openMap() {
        game->openScene("LevelsLayer");
        game->step(2);
    }
    void openOffer() {
        InitScript::Instance->ShowBuyLifePopup();
        game->run(0.5f);
    }
    std::string timer() const { return game->textOf("Lives/Label"); }
    static int lives() { return prefs().getInt(Keys::Lifes); }
};

TEST_F(LivesTest, OnlyTheFirstLaunchGivesFiveAndNoSaveHoldsMore) {
    launch();
    openMap();
    EXPECT_EQ(lives(), 5);
    arriveWith(0);
    EXPECT_EQ(lives(), 0);
    EXPECT_EQ(timer(), "29:59");
    arriveWith(7);
    EXPECT_EQ(lives(), 5);
    EXPECT_EQ(timer(), "Full");
}

TEST_F(LivesTest, EveryFullPeriodAwayGivesALifeAndTheRestCarriesOver) {
    arriveWith(0);
    // 4200 seconds are two periods of 1800 and a rest of 600. That gives two lives and leaves 1200
    // seconds, shown as 19:59 one frame later.
    game->away(3600 + 600);
    game->step();
    EXPECT_EQ(game->textOf("Lives/Count"), "2");
    EXPECT_EQ(timer(), "19:59");

    // 1260 seconds finish the open 1200 for a third life, and the other 60 count towards the next:
    // 1800 - 60 = 1740.
    game->relaunch(1200 + 60);
    openMap();
    EXPECT_EQ(lives(), 3);
    EXPECT_NEAR(InitScript::RestLifeTimer, 1740, 2);

    // From three lives, 1740 + 1800 = 3540 seconds fill the last two, so 3601 is enough.
    game->relaunch(3601);
    openMap();
    EXPECT_EQ(timer(), "Full");
}

TEST_F(LivesTest, TimeAwayWaitsForTheDateCheckAndNeedsItsApproval) {
    for (const bool trusted : {true, false}) {
        arriveWith(0);
        game->relaunch(3700);
        GameTimeManager::isCheckingTime = true;
        GameTimeManager::isTimeOk = false;
        openMap();
        // A second opening during the check must neither pay the 3700 seconds nor lose them. With
        // approval they are worth two lives, without it none.
        openMap();
        EXPECT_EQ(lives(), 0);
        GameTimeManager::isCheckingTime = false;
        GameTimeManager::isTimeOk = trusted;
        game->step();
        EXPECT_EQ(lives(), trusted ? 2 : 0);
    }
}

TEST_F(LivesTest, AVisitToTheTitleAloneKeepsTheTimeAwayAndACrashDoesNotPayItTwice) {
    arriveWith(0);
    game->relaunch(3700);
    // This launch ends on the title screen, so the earlier 3700 seconds must still be waiting when
    // the map opens.
    game->relaunch();
    openMap();
    EXPECT_EQ(lives(), 2);
    game->crashAndRelaunch();
    openMap();
    EXPECT_EQ(lives(), 2);
}

TEST_F(LivesTest, AnExitDateThatIsUnreadableOrInTheFutureCountsAsNow) {
    for (const char* date : {"last Tuesday", "2031-01-01 00:00:00"}) {
        arriveWith(1, {{"DateOfExit", date}});
        EXPECT_EQ(lives(), 1) << date;
        EXPECT_EQ(timer(), "29:59") << date;
    }
}

TEST_F(LivesTest, ALifeComesBackWhileThePlayerWatchesButNotForTimeSpentFull) {
    arriveWith(4, {{"RestLifeTimer", 3.f}});
    game->run(2.1f);
    EXPECT_EQ(timer(), "Full");

    game->away(7200);
    // The two hours passed with all lives full. Spending one now starts a new period, so the count
    // has to stay at 4.
    InitScript::SpendLife(1);
    game->step();
    EXPECT_EQ(lives(), 4);
}

TEST_F(LivesTest, UnlimitedLivesAreFreeAndCountDown) {
    arriveWith(3);
    prefs().setFlag(Keys::isUnlimitedLifeActive);
    // Units that are zero at the front are dropped: 3905 seconds are 1 h 5 min 5 s, while 42 shows
    // seconds alone.
    for (const auto& [seconds, text] : {std::pair{3905, "01:05:05"}, {300, "05:00"}, {42, "42"}}) {
        prefs().setDate(Keys::TimeTillLifeActive, Time::wallClock().plusSeconds(seconds));
        game->step();
        EXPECT_EQ(timer(), text);
    }
    InitScript::SpendLife(1);
    EXPECT_EQ(lives(), 3);
}

TEST_F(LivesTest, ARefillTakesSeventyFiveGemsOnce) {
    arriveWith(0, {{"diamondsCount", 74}});
    openOffer();
    game->tap("BuyLives");
    EXPECT_EQ(lives(), 0);
    game->tap("NotEnough/Close");

    // 150 gems would pay for two refills, so a balance of 75 shows that one was charged.
    prefs().setInt(Keys::diamondsCount, 150);
    game->tap("BuyLives");
    EXPECT_FALSE(game->canTap("BuyLives"));
    EXPECT_EQ(lives(), 5);
    EXPECT_EQ(prefs().getInt(Keys::diamondsCount), 75);
    EXPECT_TRUE(game->showsText("Lives refilled!"));
    game->run(1.4f);
    EXPECT_FALSE(game->showsText("Lives refilled!"));
}

TEST_F(LivesTest, AVideoGivesOneLifeAndClosesTheOffer) {
    arriveWith(0);
    openOffer();
    game->tap("NoLifePopup/WatchVideo");
    // The life is paid for the finished video and not for the tap, so the count is still 0 here.
    EXPECT_EQ(lives(), 0);
    EXPECT_TRUE(game->runUntil([&] { return !game->see("BuyLives"); }, 60));
    game->tap("DoubleReward/Close");
    EXPECT_EQ(game->textOf("Lives/Count"), "1");
}

TEST_F(LivesTest, LeavingWithLivesMissingSchedulesANotice) {
    for (const int held : {2, 5}) {
        arriveWith(held);
        // Going to the background triggers the scheduling; with all five lives there is nothing to
        // announce.
        game->away(1);
        EXPECT_EQ(platform().notifications.status(LifeNotification::id) ==
                      Notifications::Status::Scheduled,
                  held < 5);
    }
}

TEST_F(LivesTest, TheNoticeIsAlsoScheduledFromAKitchen) {
    enterLevel(launch({.saved = {{"Lauched", 1}, {"Lifes", 2}}}), {.level = 2});
    game->away(1);
    EXPECT_EQ(platform().notifications.status(LifeNotification::id),
              Notifications::Status::Scheduled);
}

TEST_F(LivesTest, LeavingALevelCostsALifeAndStayingDoesNot) {
    enterLevel(launch(), {.level = 2});
    game->tap("Pause");
    game->tap("PausePopup/Leave");
    game->tap("LooseLifePopup/Stay");
    game->tap("PausePopup/Leave");
    EXPECT_EQ(lives(), 5);
    game->tap("LooseLifePopup/Leave");
    // The clock must stay stopped until the map has loaded, and the map must then restore both
    // speed and volume.
    EXPECT_EQ(Time::scale(), 0) << "the level could still be lost, for a second life";
    ASSERT_TRUE(game->runUntilScene("LevelsLayer"));
    EXPECT_EQ(lives(), 4);
    EXPECT_TRUE(prefs().isSet(Keys::NotAgainEver));
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_EQ(MasterVolume::get(), 1);
}

} // namespace
} // namespace skillet
