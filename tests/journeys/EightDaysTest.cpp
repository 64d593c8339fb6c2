/// A week and a day of coming back, by taps alone, with the books kept beside the game's.
#include "core/SharedPreferences.h"
#include "harness/Progress.h"
#include "support/RewardTest.h"

namespace skillet {
namespace {

constexpr double secondsPerDay = 24 * 3600;

// Each helper that earns gems adds them to expectedGems, so the test can compare the game's
// balance with a sum kept apart from it.
class EightDaysTest : public RewardTest {
protected:
    void arrive(double secondsLater) {
        game->relaunch(secondsLater);
        game->tap("Play");
        ASSERT_TRUE(game->runUntilScene("LevelsLayer"));
    }

    void comeBackTomorrow() {
        arrive(secondsPerDay);
        ASSERT_TRUE(game->runUntil([&] { return game->canTap("ReturnerRewardPopup/OK"); }));
        game->run(1);
        // Not every return pays gems, and the amount is taken from the popup itself, so it has to
        // be read before OK closes it.
        if (game->see("ReturnerRewardPopup/Gems/Amount")) {
            expectedGems += std::stoi(game->textOf("ReturnerRewardPopup/Gems/Amount"));
        }
        EXPECT_EQ(minutesOfUnlimitedLives(), 30);
        game->tap("ReturnerRewardPopup/OK");
    }

    void climbTheRelaxLadder() {
        for (int rung = 0; rung < 5; ++rung) {
            game->tap("LeftButtons/Relax");
            watchVideo("RelaxCorner/Watch");
            game->tap("ClaimPopup/Claim");
        }
        // The five rungs together pay 45 gems as well as the 15 minutes of unlimited lives.
        expectedGems += 10 + 15 + 20;
        EXPECT_EQ(minutesOfUnlimitedLives(), 15);
    }

    void winTheVideoChallenge() {
        game->tap("LeftButtons/Challenge");
        game->tap("Challenge1/Accept");
        game->tap("AchievementsPopup/Close");
        game->tap("RightButtons/Shop");
        // The saved challenge decides how many videos are needed, and each one pays 5 gems in the
        // shop.
        for (int video = 0; video < prefs().getInt(SharedPreferences::CAN_WatchAds); ++video) {
            watchVideo("Store/FreeGems/Watch");
            game->tap("DoubleReward/Close");
            expectedGems += 5;
        }
        game->tap("Store/BG/Close");
        game->tap("LeftButtons/Challenge");
        game->tap("Challenge1/Collect");
        game->tap("ChallengeReward/OK");
        EXPECT_GT(minutesOfUnlimitedLives(), 120);
    }

    int expectedGems = 0;
};

TEST_F(EightDaysTest, EveryRewardArrivesAndTheBalancesAddUp) {
    // The challenge of the first day asks for videos, and the eighth is the tenth day of play.
    launch({.saved = {{"C_DayCount", 8},
                      {"AC_playDays", 3},
                      {"l2set", 1},
                      {"CanShowChallengeTut", "false"}}});
    writeProgress({.restaurant = 6, .level = 12});
    arrive(0);
    // The starting balances are taken after arrival and before the first claim, so the sums count
    // only what the taps bring.
    expectedGems = gems();
    const int coinsAtFirst = coins();
    const int boostersAtFirst = boosters();
    // Only the first day needs this button. On later days the daily reward is there once the
    // returner popup is closed.
    game->tap("LeftButtons/Daily");

    // A zero marks a day whose reward is something other than gems. The amount 50 occurs once in
    // the list, so it also serves to pick out the first day.
    for (const int gemsOfTheDay : {50, 70, 0, 0, 75, 100, 200}) {
        game->tap("DailyRewardPopup/Claim");
        game->tap("ClaimPopup/Claim");
        expectedGems += gemsOfTheDay;
        if (gemsOfTheDay == 50) {
            climbTheRelaxLadder();
            winTheVideoChallenge();
        }
        // Checked before the next day begins, so a wrong balance stops the test on the day it
        // arose.
        ASSERT_EQ(gems(), expectedGems);
        comeBackTomorrow();
    }

    // The seventh pass ended by coming back on the eighth day, where the rewards start over at 50.
    game->tap("DailyRewardPopup/Claim");
    watchVideo("ClaimPopup/Double");
    // Like any video outside the relax corner, it also pays what the last one did.
    expectedGems += 2 * 50 + 5;
    game->tap("LevelList/Close");

    game->tap("OptionsMenu/Menu");
    game->run(1);
    game->tap("Tray/Achievements");
    game->tap("Achievement17/Collect");
    expectedGems += 30;
    game->tap("AchievementsPopup/Close");

    game->tap("RightButtons/Shop");
    game->tap("Store/BoostersTab");
    game->tap("Store/Pack0/Buy");
    expectedGems -= 120;

    // After a relaunch the balances can only come from what was saved.
    game->relaunch();
    EXPECT_EQ(gems(), expectedGems);
    EXPECT_EQ(coins(), coinsAtFirst);
    EXPECT_EQ(boosters(), boostersAtFirst + 1 + 3 + 3 + 3);
}

} // namespace
} // namespace skillet
