/*
 * Drives rewarded videos through a simulated ad service, from the request through the waiting
 * spinner to the callback, the payment or a notice. Tests state the reward with offer, request a
 * video, then wait for the spinner to go before checking balances. Saved preferences carry the
 * watch count and the doubling flag between videos.
 */
#include "services/ads/AdsHandler.h"
#include "core/SharedPreferences.h"
#include "support/GameTest.h"

namespace skillet {
namespace {

class AdsHandlerTest : public GameTest {
protected:
    void SetUp() override { launch({.saved = {{"PolicyPopupApear", "false"}}}).step(); }

    void request() {
        AdsHandler::Instance->ShowRewardedAds([this] { ++callbacks; });
    }
    // Call this while the spinner is already up, since that is checked first. A failed ASSERT here
    // leaves only this helper, and the calling test carries on.
    void waitForTheEnd() {
        EXPECT_TRUE(game->see("Waiting/Spinner"));
        ASSERT_TRUE(game->runUntil([&] { return !game->see("Waiting/Spinner"); }));
    }
    static int gems() { return prefs().getInt(SharedPreferences::diamondsCount); }

    int callbacks = 0;
};

TEST_F(AdsHandlerTest, PaysTheStatedRewardAndThenTwiceThatForASecondVideo) {
    const int coinsBefore = prefs().getInt(SharedPreferences::coinsCount);
    const int gemsBefore = gems();
    AdsHandler::offer("win", true);
    // The callback sees the old balance because it runs before the reward is paid.
    AdsHandler::Instance->ShowRewardedAds([&] { EXPECT_EQ(gems(), gemsBefore); });
    waitForTheEnd();
    EXPECT_EQ(gems(), gemsBefore + 5);

    game->tap("DoubleReward/Watch");
    waitForTheEnd();
    // The first video pays 5 gems and the second 10, which makes 15; coins follow the same
    // pattern, 50 + 100 = 150.
    EXPECT_EQ(gems(), gemsBefore + 15);
    EXPECT_EQ(prefs().getInt(SharedPreferences::coinsCount), coinsBefore + 150);
    EXPECT_EQ(prefs().getInt(SharedPreferences::C_WatchAd), 2);
    EXPECT_FALSE(prefs().isSet(SharedPreferences::CanDoubleReward));
}

TEST_F(AdsHandlerTest, ACallerThatPaysItselfGetsOnlyItsCallbackEvenIfThatClearsTheFlag) {
    const int before = gems();
    AdsHandler::offer("gems", true);
    AdsHandler::Instance->R = true;
    AdsHandler::Instance->ShowRewardedAds([this] {
        ++callbacks;
        // Clearing R inside the callback must not bring the standard reward back, so the handler
        // can't rely on reading R only after the callback returns.
        AdsHandler::Instance->R = false;
    });
    waitForTheEnd();
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(gems(), before);
    EXPECT_EQ(prefs().getInt(SharedPreferences::C_WatchAd), 0);
}

TEST_F(AdsHandlerTest, ASecondRequestReplacesTheCallbackAndPlaysOneVideo) {
    AdsHandler::Instance->ShowRewardedAds([] { ADD_FAILURE(); });
    // Leaves the first request still waiting when the second one arrives.
    game->run(0.5f);
    request();
    waitForTheEnd();
    // Gives a wrongly queued second video time to play before the counts are checked.
    game->run(15);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(prefs().getInt(SharedPreferences::C_WatchAd), 1);
}

TEST_F(AdsHandlerTest, ClosingEarlyPaysNothingDoublesNothingLaterAndLetsTheGameGoOn) {
    const int before = gems();
    AdsHandler::offer("gems", false);
    // Sets the doubling flag by hand. Closing early has to drop it, so the later full video pays 5
    // gems, not 10.
    prefs().setFlag(SharedPreferences::CanDoubleReward);
    request();
    game->run(3);
    EXPECT_EQ(Time::scale(), 0);
    game->tap("AdClip/Close");
    game->run(10);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_TRUE(game->canTap("Play"));

    request();
    waitForTheEnd();
    EXPECT_EQ(gems(), before + 5);
}

TEST_F(AdsHandlerTest, AVideoThatCannotBeLoadedOrShownEndsInANotice) {
    // Flags stay set between passes, so the display failure goes first: once loading fails too, no
    // video would get as far as being shown.
    for (bool* failure : {&game->ads.failsToDisplay, &game->ads.failsToLoad}) {
        *failure = true;
        request();
        waitForTheEnd();
        game->tap("NoVideo/OK");
        game->run(1);
        EXPECT_TRUE(game->canTap("Play"));
    }
    EXPECT_EQ(callbacks, 0);
}

TEST_F(AdsHandlerTest, FailedLoadsBackOffUntilOneSucceeds) {
    const auto secondsToNextLoad = [&] {
        const float start = Time::now();
        const int loads = game->ads.loads;
        // The limit of 100 seconds leaves room for the longest wait of 64.
        game->runUntil([&] { return game->ads.loads > loads; }, 100);
        return Time::now() - start;
    };
    game->ads.failsToLoad = true;
    request();
    // Skips the load already due, so that timing starts from a failed attempt.
    secondsToNextLoad();
    // The wait doubles after each failure and stays at 64 once it gets there.
    for (const int wait : {2, 4, 8, 16, 32, 64, 64}) EXPECT_NEAR(secondsToNextLoad(), wait, 0.1);

    game->ads.failsToLoad = false;
    // Lets the pending retry succeed; the next failure must then start again at 2 seconds instead
    // of 64.
    secondsToNextLoad();
    game->step(2);
    game->ads.failsToLoad = true;
    request();
    secondsToNextLoad();
    EXPECT_NEAR(secondsToNextLoad(), 2, 0.1);
}

} // namespace
} // namespace skillet
