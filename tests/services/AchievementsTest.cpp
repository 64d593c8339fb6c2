/*
 * Plays the achievement popup from the outside: a test seeds a saved counter, opens the map,
 * collects through the popup and reads back gems, preferences and on-screen text. The popup's
 * static count and the saved state of an achievement must agree at the end of that path.
 */
#include "core/SharedPreferences.h"
#include "services/achievements/AchievementPopup.h"
#include "support/RewardTest.h"

namespace skillet {
namespace {

using AchievementsTest = RewardTest;

TEST_F(AchievementsTest, AReachedTierIsAnnouncedListedFirstAndPaidOnce) {
    openMap({{"AC_ErndCoins", 1200}});
    EXPECT_EQ(game->textOf("Banner/Title"), "Coins Goblin");
    EXPECT_EQ(AchievementPopup::CollectableAchievements, 1);
    const int before = gems();

    show("AchievementsPopup");
    EXPECT_EQ(Scene::find("Achievement4")->siblingIndex(), 0);
    EXPECT_FALSE(game->canTap("Achievement1/Collect"));
    game->tap("Achievement4/Collect");
    // Calls the handler directly after the tap, so a second collect arrives even if the button has
    // gone. The gem total may still rise by 5 only.
    AchievementPopup::Instance->CollectBtnPressed(4);
    game->run(2);

    EXPECT_EQ(gems(), before + 5);
    EXPECT_EQ(AchievementPopup::CollectableAchievements, 0);
    EXPECT_EQ(prefs().getInt(SharedPreferences::C_CollectAchiev), 1);
    // Collecting doesn't spend the counter: it stays at 1200 and is now measured against the next
    // goal.
    EXPECT_EQ(game->textOf("Achievement4/Progress/Label"), "1200/10000");
    EXPECT_FALSE(game->see("Banner/Title"));
}

TEST_F(AchievementsTest, ACounterPastEveryTierPaysThemInTurnAndEndsWithATick) {
    openMap({{"AC_LossCust", 250}});
    const int before = gems();
    show("AchievementsPopup");
    // 250 is past the last goal of 200, so three taps in one visit pay 2, 5 and 10 gems, 17 in
    // all.
    for (int tier = 0; tier < 3; ++tier) game->tap("Achievement7/Collect");
    game->run(1);

    EXPECT_EQ(gems(), before + 2 + 5 + 10);
    EXPECT_EQ(prefs().getString(SharedPreferences::A_Collectable.at(7)), "NO");
    EXPECT_EQ(game->textOf("Achievement7/Description"), "Lose 200 Customers");
    EXPECT_TRUE(game->see("Achievement7/Tick"));
    EXPECT_FALSE(game->see("Achievement7/Collect"));
}

TEST_F(AchievementsTest, TheNextTierIsNoticedInAnotherSceneAndAgainAfterARelaunch) {
    openMap({{"AC_LossCust", 20}});
    show("AchievementsPopup");
    game->tap("Achievement7/Collect");
    revisitMap();
    // Raises the counter while the popup is closed, so the new tier has to be noticed without
    // opening it.
    prefs().setInt(SharedPreferences::AC_LossCust, 70);
    game->step(3);
    EXPECT_EQ(prefs().getString(SharedPreferences::A_Collectable.at(7)), "true2");

    game->relaunch();
    game->step(3);
    EXPECT_EQ(AchievementPopup::CollectableAchievements, 1);
}

} // namespace
} // namespace skillet
