/*
 * Feeds scores and a customer count to the game and reads back the texts of the records popup that
 * shows them.
 */
#include "core/SharedPreferences.h"
#include "platform/GameServices.h"
#include "support/GameTest.h"

namespace skillet {
namespace {

using RecordsTest = GameTest;

TEST_F(RecordsTest, ShowsTheQuickestWinOfALevelInALaterRun) {
    launch();
    // The best score is the lowest and arrives second, so neither the first, the last nor the
    // highest would pass: 6205 hundredths are 62.05 seconds, shown as 1:02.05.
    for (const int score : {7000, 6205, 9000}) platform().gameServices.submitScore(16, score);
    game->crashAndRelaunch();

    platform().gameServices.showLeaderboards();
    game->run(1);
    EXPECT_EQ(game->textOf("Records/Row/Name"), "Level 2");
    EXPECT_EQ(game->textOf("Records/Row/Value"), "1:02.05");
    game->tap("Records/Close");
    game->run(1);
    EXPECT_FALSE(game->see("Records/Close"));
}

TEST_F(RecordsTest, TheShelfHoldsOnlyAchievementsWithAReachedTier) {
    launch();
    platform().gameServices.showAchievements();
    game->run(1);
    EXPECT_TRUE(game->showsText("first trophy"));
    game->tap("Records/Close");

    prefs().setInt(SharedPreferences::AC_ServdCust, 1'000'000);
    // The count went straight into the preferences, so the game gets three seconds to act on it.
    game->run(3);
    platform().gameServices.showAchievements();
    game->run(1);
    EXPECT_EQ(game->textOf("Records/Row/Value"), "1/3");
}

} // namespace
} // namespace skillet
