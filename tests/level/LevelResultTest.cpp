/*
 * Finishes levels and checks what is left in the saved progress: coins, gems, keys, stars, lives,
 * unlocked levels and the counters behind the rating and the leaderboards. Tests start from chosen
 * preferences, end the level through win or finish, and compare the balances afterwards. Some
 * replay the same level within one game, so that rewards meant to come once can be told from those
 * paid at every win. Several start at the edge of a count, where one more would overflow, complete
 * a restaurant or fall short of it.
 */
#include "core/GameTimeManager.h"
#include "core/SharedPreferences.h"
#include "frontend/lives/InitScript.h"
#include "level/delivery/Combo.h"
#include "platform/GameServices.h"
#include "support/LevelTest.h"

#include <limits>

namespace skillet {
namespace {

using LevelResultTest = LevelTest;

TEST_F(LevelResultTest, EachOfThreeWinsPaysMoreGemsAndTheKeyComesOnce) {
    play(keyAtSecondWin);
    struct AfterWin {
        int gems;
        int keys;
        int twoStars;
        int threeStars;
    };
    const int gems = prefs().getInt(SharedPreferences::diamondsCount);
    // Each row holds the totals after one more win, with gems counted from the start of the test.
    // The wins pay 1, 2 and 3 gems, which add up to 1, 3 and 6, and a fourth pays none. The key
    // comes with the second win, taking 10 to 11. Coins are paid at all four.
    for (const AfterWin expected :
         {AfterWin{1, 10, 0, 0}, {3, 11, 1, 0}, {6, 11, 1, 1}, {6, 11, 1, 1}}) {
        const int coins = prefs().getInt(SharedPreferences::coinsCount);
        win();
        EXPECT_EQ(prefs().getInt(SharedPreferences::coinsCount), coins + TargetHandler::coins);
        EXPECT_EQ(prefs().getInt(SharedPreferences::diamondsCount), gems + expected.gems);
        EXPECT_EQ(prefs().getInt(SharedPreferences::Keys), expected.keys);
        EXPECT_EQ(prefs().getInt(SharedPreferences::AC_twoStar), expected.twoStars);
        EXPECT_EQ(prefs().getInt(SharedPreferences::AC_threeStar), expected.threeStars);
        // The level is started again within the same game, so the wins so far stay on record.
        startLevel(*game, keyAtSecondWin);
    }
    EXPECT_EQ(prefs().getInt(SharedPreferences::levelState(6, 11), -1), 0);
    EXPECT_EQ(prefs().getInt(SharedPreferences::HighestLevelUnlocked), 11);
    // Four wins of one level count as a single level won but as four plays.
    EXPECT_EQ(prefs().getInt(SharedPreferences::C_LevelWinCount), 1);
    EXPECT_EQ(prefs().getInt(SharedPreferences::C_LevelPlayCount), 4);
}

TEST_F(LevelResultTest, AWinStopsTheBalanceAtTheMostThatItCanHold) {
    constexpr int most = std::numeric_limits<int>::max();
    // The earned total has room for just one more coin, so a plain addition would overflow a
    // signed int. Both counts must stop at the largest value instead.
    play(coinsInTime, {{"coinsCount", most - 47}, {"AC_ErndCoins", most - 1}});
    win();
    game->run(1);
    EXPECT_EQ(game->flushed("coinsCount"), PreferenceValue{most});
    EXPECT_EQ(prefs().getInt(SharedPreferences::AC_ErndCoins), most);
}

TEST_F(LevelResultTest, ALossCostsOneLifeAndTheBoostersAndPaysNothing) {
    play(coinsInTime, {{"isDoubleProfitSelected", "true"}, {"coinsCount", 40}});
    const int lives = InitScript::GetLife();
    // The nine coins do not reach the target. They count towards the earnings record, but the
    // balance stays at 40. The state of -1 below means that the level is still shut.
    MainGameController::totalMoneyMade = MainGameController::moneyMade = 9;
    finish();
    game->run(3);
    EXPECT_EQ(InitScript::GetLife(), lives - 1);
    EXPECT_EQ(prefs().getInt(SharedPreferences::coinsCount), 40);
    EXPECT_EQ(prefs().getInt(SharedPreferences::AC_ErndCoins), 9);
    EXPECT_EQ(prefs().getInt(SharedPreferences::levelState(6, 5)), -1);
    EXPECT_FALSE(prefs().isSet(SharedPreferences::isDoubleProfitSelected));
}

TEST_F(LevelResultTest, APendingComboBonusWinsTheLevelAndIsPaidOnce) {
    play(coinsInTime, {{"coinsCount", 0}});
    // Five coins are missing when the level finishes, and the pending bonus brings them. The
    // balance starts at 0, so a bonus paid twice would show as coins above the target.
    MainGameController::totalMoneyMade = TargetHandler::coins - 5;
    for (int serve = 0; serve < Combo::shortestSeries; ++serve)
        Scene::findComponent<Combo>()->CheckCombo();
    finish();
    game->run(5);
    EXPECT_TRUE(level().gameWinPopup);
    EXPECT_EQ(prefs().getInt(SharedPreferences::coinsCount), TargetHandler::coins);
    EXPECT_EQ(MainGameController::totalMoneyMade, TargetHandler::coins);
}

TEST_F(LevelResultTest, TheLastKeyOpensTheNextRestaurantOnceAndIsSaved) {
    play({6, 14});
    win();
    EXPECT_EQ(game->flushed("latestUnlockedRestaurant"), PreferenceValue{1});
    EXPECT_EQ(game->flushed("r1l0"), PreferenceValue{0});

    // The new restaurant's first level now has a win on record. Winning the old level again must
    // not set it back to 0 or count a second unlock.
    prefs().setInt(SharedPreferences::levelState(1, 0), 1);
    game->openScene(std::string(Scene::name()));
    win();
    EXPECT_EQ(prefs().getInt(SharedPreferences::levelState(1, 0)), 1);
    EXPECT_EQ(prefs().getInt(SharedPreferences::AC_restUnlock), 1);
}

// However the count came to pass the total, the rest of the game must not stay shut for good.
TEST_F(LevelResultTest, AKeyCountPastTheTotalStillOpensTheNextRestaurant) {
    // Sixteen is already above the number needed, so a test for the exact total would never match
    // again.
    play({6, 14}, {{"Keys", 16}});
    win();
    EXPECT_EQ(game->flushed("latestUnlockedRestaurant"), PreferenceValue{1});
}

TEST_F(LevelResultTest, AMissingKeyKeepsTheNextRestaurantShut) {
    // Thirteen keys are too few even with the one that this win can bring, so the first level of
    // the next restaurant keeps its shut state of -1.
    play({6, 14}, {{"Keys", 13}, {"TutLevelScreen15", "false"}});
    win();
    EXPECT_EQ(prefs().getInt(SharedPreferences::levelState(1, 0)), -1);
    EXPECT_TRUE(prefs().isSet(SharedPreferences::canShowMedalTutorial));
}

TEST_F(LevelResultTest, TheLastLevelsHaveNoLeaderboardAndTheLastKeyEndsTheGame) {
    for (const auto& [choice, boards] :
         {std::pair{LevelChoice{4, 14}, 1U}, {LevelChoice{2, 24, 2}, 0U}}) {
        play(choice);
        // The player is logged in for both levels, so a missing score comes from the level and not
        // from the login.
        GameTimeManager::instance->isGameCentreLoggedIn = true;
        game->run(1);
        win();
        EXPECT_EQ(platform().gameServices.bestScores().size(), boards);
    }
    EXPECT_TRUE(prefs().isSet(SharedPreferences::HasGameEnded));
}

TEST_F(LevelResultTest, EveryFifthFinishedLevelAsksForARating) {
    // The win is counted before the check: 9 becomes 10, a multiple of 5, and asks, while 10
    // becomes 11 and does not. An interval of 0 must not be divided by and never asks. With -1 the
    // count of 11 asks.
    for (const auto& [finished, interval, asks] :
         {std::tuple{9, 5, true}, {10, 5, false}, {9, 0, false}, {10, -1, true}}) {
        play(coinsInTime, {{"GameOverCounter", finished}, {"RateCounter", interval}});
        win();
        game->run(1.1f);
        EXPECT_EQ(level().Rateus, asks) << finished << " of " << interval;
    }
}

TEST_F(LevelResultTest, TheCountOfFinishedLevelsStopsAtTheLargestNumber) {
    for (const auto& [saved, counted] :
         {std::pair<std::optional<int>, int>{std::nullopt, 5}, {2147483647, 2147483647}}) {
        PreferenceEntries entries;
        // With no saved value the entry is left out altogether, which covers a game that has never
        // stored this count. The other case starts at the largest int and must stay there.
        if (saved) entries.emplace_back("GameOverCounter", *saved);
        play(coinsInTime, entries);
        win();
        EXPECT_EQ(prefs().getInt(SharedPreferences::GameOverCounter), counted);
    }
}

} // namespace
} // namespace skillet
