/*
 * Drives the map's reward popups: the daily calendar, the returner's reward, the welcome gift,
 * doubled videos and the relax corner. Each test opens the map with chosen preferences, taps
 * through popups and lets game time pass, then compares balances, flags and what can be tapped.
 * Many checks visit the map again or restart the game, because a reward that is still waiting may
 * be paid at those moments and must be paid once.
 */
#include "frontend/map/ResSceneControler.h"
#include "services/ads/AdsHandler.h"
#include "services/rewards/DailyRewardSystem.h"
#include "support/RewardTest.h"

namespace skillet {
namespace {

using ClaimTest = RewardTest;
using NewDayTest = RewardTest;
using RelaxCornerTest = RewardTest;

TEST_F(ClaimTest, AVideoDoublesTheReward) {
    openMap({{"CanReciveDailyReward", "true"}, {"DailyRewardCounter", 3}, {"AutoServe", 0}});
    show("DailyRewardPopup");
    EXPECT_FALSE(game->canTap("Day2"));
    game->tap("Day3");
    // Tapping the day only opens the claim popup. The booster is paid when the player answers
    // there.
    EXPECT_EQ(prefs().getInt(SharedPreferences::booster(Booster::AutoServe)), 0);
    watchVideo("ClaimPopup/Double");
    EXPECT_EQ(prefs().getInt(SharedPreferences::booster(Booster::AutoServe)), 6);
    // The doubled reward must leave nothing waiting that a restart or a map visit would pay on top
    // of the 6.
    game->relaunch();
    revisitMap();
    EXPECT_EQ(prefs().getInt(SharedPreferences::booster(Booster::AutoServe)), 6);
}

TEST_F(ClaimTest, QuittingBeforeTheClaimPaysItPlainly) {
    openMap({{"CanReciveDailyReward", "true"}, {"DailyRewardCounter", 7}});
    const int before = gems();
    show("DailyRewardPopup");
    game->tap("DailyRewardPopup/Claim");
    game->relaunch();
    // Checked before the map is visited, so an orderly restart alone pays the 200 gems. The visit
    // afterwards must not add another 200.
    EXPECT_EQ(gems(), before + 200);
    revisitMap();
    EXPECT_EQ(gems(), before + 200);
    EXPECT_FALSE(prefs().isSet(SharedPreferences::CanReciveDailyReward));
}

TEST_F(ClaimTest, ARewardThatAKilledRunLeftWaitingIsPaidOnce) {
    openMap({{"CanReciveDailyReward", "true"}, {"DailyRewardCounter", 4}, {"SecondChance", 0}});
    show("DailyRewardPopup");
    game->tap("DailyRewardPopup/Claim");
    game->away(1);
    game->crashAndRelaunch();
    // The day is already used up although nothing has been paid, so the waiting reward is all the
    // player has left of it.
    ASSERT_FALSE(prefs().isSet(SharedPreferences::CanReciveDailyReward));
    // The first visit pays the 3 boosters and the second must find nothing more to pay.
    for (int visit = 0; visit < 2; ++visit) {
        revisitMap();
        EXPECT_EQ(prefs().getInt(SharedPreferences::booster(Booster::SecondChance)), 3);
    }
}

TEST_F(ClaimTest, AWelcomeGiftComesAgainUntilItIsClaimed) {
    openMap({{"gifted2", 0}, {"l2set", 0}});
    const int before = coins();
    // The gift has not been claimed yet, so it has to be on offer again after the restart.
    game->relaunch();
    revisitMap();
    game->tap("WelcomeGift2/Claim");
    EXPECT_EQ(prefs().getInt(SharedPreferences::secondLevelGiftOpened), 1);
    EXPECT_TRUE(ResSceneControler::Instance->newLevelPopp->isActive());

    revisitMap();
    EXPECT_FALSE(game->see("WelcomeGift2/BG"));
    // The total covers both visits: 600 coins once, with no second payment.
    EXPECT_EQ(coins(), before + 600);
}

TEST_F(ClaimTest, EachStandardVideoMayBeFollowedByOneForTwiceAsMuch) {
    openMap();
    const int before = gems();
    for (int round = 1; round <= 2; ++round) {
        AdsHandler::offer("gems", true);
        AdsHandler::Instance->ShowRewardedAds();
        finishVideo();
        EXPECT_TRUE(game->showsText("Congrats! You got 5 Gem."));
        watchVideo("DoubleReward/Watch");
        EXPECT_FALSE(game->canTap("DoubleReward/Watch"));
        game->tap("DoubleReward/Close");
        game->run(1);
        // Each round brings 5 gems for the first video and 10 for the second, so the gain is 15
        // after round one and 30 after round two.
        EXPECT_EQ(gems(), before + round * 15);
    }
}

TEST_F(NewDayTest, TheReturnerAndTheCalendarLeadToTheLatestRestaurant) {
    openMap({{"newday", 1}, {"CanGiveReturnerReward", "true"}, {"CanReciveDailyReward", "true"}});
    EXPECT_FALSE(game->canTap("RightButtons/Shop")) << "it would end up under the popups";
    game->tap("ReturnerRewardPopup/OK");
    EXPECT_EQ(minutesOfUnlimitedLives(), 30);
    game->tap("DailyRewardPopup/Close");
    game->run(3);
    EXPECT_EQ(prefs().getInt(SharedPreferences::newday), 0);
    EXPECT_TRUE(ResSceneControler::Instance->newLevelPopp->isActive());
    // Closing the calendar without claiming ends the day's sequence but keeps the reward
    // available.
    EXPECT_TRUE(prefs().isSet(SharedPreferences::CanReciveDailyReward));
}

TEST_F(NewDayTest, TheCalendarClosesAfterItsHelpAndItsCongratulation) {
    openMap();
    show("DailyRewardPopup");
    game->tap("DailyRewardPopup/Help");
    game->tap("DailyRewardPopup/GotIt");
    game->run(0.5f);
    EXPECT_FALSE(game->see("DailyRewardPopup/Info"));

    DailyRewardSystem& calendar = *Scene::find("DailyRewardPopup")->get<DailyRewardSystem>();
    calendar.start(calendar.ShowCongImg());
    game->run(1.9f);
    EXPECT_TRUE(game->showsText("Congratulations!"));
    // The popup is still up after 1.9 seconds and has to be closed by 3.1.
    game->run(1.2f);
    EXPECT_FALSE(calendar.object()->isActive());
}

TEST_F(NewDayTest, TheDaysPopupsWaitForTheMapsAnnouncementAndEndOnTheLevelList) {
    // Either announcement holds back the day's popups until it is answered. Then the returner's
    // reward, the calendar and its claim follow in turn, and the level list comes last.
    for (const auto& [announcement, answer] : {std::pair{"HasGameEnded", "GameEndPopup/NoThanks"},
                                               {"canUnlockNewRes", "KeysPopup/Main"}}) {
        openMap({{"newday", 1},
                 {"CanGiveReturnerReward", "true"},
                 {"CanReciveDailyReward", "true"},
                 {announcement, "true"}});
        game->run(3);
        EXPECT_FALSE(game->see("ReturnerRewardPopup/BG")) << announcement;
        game->tap(answer);
        game->tap("ReturnerRewardPopup/OK");
        game->tap("DailyRewardPopup/Claim");
        game->tap("ClaimPopup/Claim");
        game->run(2);
        EXPECT_EQ(prefs().getInt(SharedPreferences::newday), 0);
        EXPECT_TRUE(game->canTap("LevelList/Close")) << announcement;
    }
}

TEST_F(NewDayTest, NothingOpensBeforeTheSecondWelcomeGift) {
    openMap({{"newday", 1}, {"l2set", 0}, {"CanGiveReturnerReward", "true"}});
    game->run(4);
    EXPECT_FALSE(game->see("ReturnerRewardPopup/BG"));
    // The day stays marked as new, so its popups are postponed rather than lost.
    EXPECT_EQ(prefs().getInt(SharedPreferences::newday), 1);
}

TEST_F(RelaxCornerTest, PastTheTopTheRungsRepeatBackwardsUntilANewDay) {
    openMap({{"rccounter", 5}});
    // Five amounts come round in turn, so the sixth visit shows the 0.25h of the first again.
    for (const char* amount : {"0.25h", "20", "15", "1", "10", "0.25h"}) {
        show("RelaxCorner");
        watchVideo("RelaxCorner/Watch");
        EXPECT_EQ(game->textOf("ClaimPopup/Only/Amount"), amount);
        game->tap("ClaimPopup/Claim");
    }
    // The flag takes effect when the corner is next shown, which puts the rung back to 0.
    prefs().setFlag(SharedPreferences::resetRelaxCornerCounter);
    show("RelaxCorner");
    EXPECT_EQ(prefs().getInt(SharedPreferences::relaxCornerRung), 0);
}

TEST_F(RelaxCornerTest, ItsVideosPayNoStandardRewardButTheNextOneElsewhereDoes) {
    openMap({{"RewardType", "coin"}});
    const int gemsBefore = gems();
    const int coinsBefore = coins();
    show("RelaxCorner");
    watchVideo("RelaxCorner/Watch");
    watchVideo("ClaimPopup/Double");
    EXPECT_EQ(gems(), gemsBefore + 20);
    EXPECT_EQ(coins(), coinsBefore);

    show("RelaxCorner");
    game->tap("RelaxCorner/Watch");
    // A skipped video earns nothing and leaves the rung at 1, where the watched one put it.
    skipVideo();
    game->tap("RelaxCorner/Close");
    EXPECT_EQ(prefs().getInt(SharedPreferences::relaxCornerRung), 1);
    // Neither the watched nor the skipped video may leave the standard reward switched off, so
    // this one pays its 50 coins.
    AdsHandler::Instance->ShowRewardedAds();
    finishVideo();
    EXPECT_EQ(coins(), coinsBefore + 50);
}

TEST_F(RelaxCornerTest, StaysShutWhilePopupsShowAndOpensTwentySecondsAfterTheLastCloses) {
    const std::vector<std::pair<std::function<void()>, std::string_view>> popups{
        {[this] { show("ReturnerRewardPopup"); }, "ReturnerRewardPopup/OK"},
        {[this] {
             show("DailyRewardPopup");
             game->tap("DailyRewardPopup/Claim");
         },
         "ClaimPopup/Claim"},
    };
    for (const auto& [open, close] : popups) {
        openMap({{"CanReciveDailyReward", "true"}, {"DailyRewardCounter", 1}});
        const Ref<SceneObject> corner = Scene::find("Rewards")->find("RelaxCorner");
        open();
        // Longer than the twenty seconds the corner waits, so only the open popup can be holding
        // it back.
        game->run(25);
        EXPECT_FALSE(corner->isActive()) << close;
        game->tap(close);
        // The wait starts at the closing: nothing after 19 seconds, open by 21. Time spent under
        // the popup does not count.
        game->run(19);
        EXPECT_FALSE(corner->isActive()) << close;
        game->run(2);
        EXPECT_TRUE(game->canTap("RelaxCorner/Watch")) << close;
    }
}

TEST_F(RelaxCornerTest, StaysShutOverWhateverThePlayerOpensOnTheMap) {
    struct Case {
        std::vector<std::string_view> taps;
        // The bare map is the control case: it shows that 21 seconds are enough when nothing is in
        // the way.
        std::string_view shown; ///< empty for the bare map, where the corner opens
    };
    const Case cases[] = {
        {{}, ""},
        {{"Land/Bakery"}, "LevelList/BG"},
        {{"Land/Bakery", "KeyCard/Help"}, "LevelLocked/BG"},
        {{"Land/Bakery", "Level13/Button"}, "LevelPopup/BG"},
        {{"Land/Bakery", "Level13/Button", "DoubleCredit/Lock"}, "BoosterInfo/BG"},
        {{"Land/Bakery", "Level13/Button", "LevelPopup/Upgrade"}, "KitchenUpgrades/Close"},
        {{"Land/Bakery", "Level13/Button", "LevelPopup/Upgrade", "Tiles/MB"}, "ItemInfo/BG"},
        {{"TopBar/Keys"}, "KeysPopup/BG"},
        {{"TopBar/Lives"}, "NoLifePopup/BG"},
        {{"TopBar/Coins"}, "Store/BG"},
        {{"TopBar/Gems"}, "Store/BG"},
        {{"RightButtons/FreeGems"}, "FreeGemsOffer/Popup/BG"},
        {{"RightButtons/Recipes"}, "RecipeList/BG"},
        {{"LeftButtons/Daily"}, "DailyRewardPopup/BG"},
        {{"LeftButtons/Challenge"}, "AchievementsPopup/BG"},
        {{"OptionsMenu/Menu", "Tray/Achievements"}, "AchievementsPopup/BG"},
        {{"OptionsMenu/Menu", "Tray/Settings"}, "SettingPopup/BG"},
        {{"OptionsMenu/Menu", "Tray/Leaderboards"}, "Records/Close"},
    };
    for (const auto& [taps, shown] : cases) {
        SCOPED_TRACE(taps.empty() ? "the bare map" : taps.back());
        openMap({{"Lauched", 1}, {"Lifes", 3}});
        for (const std::string_view path : taps) {
            game->tap(path);
            // Gives each popup time to appear before the next tap aims at something inside it.
            game->run(0.6f);
        }
        game->run(21);
        EXPECT_EQ(game->canTap("RelaxCorner/Watch"), shown.empty());
        // The popup must still be up, or the corner's absence would prove nothing.
        EXPECT_TRUE(shown.empty() || game->see(shown));
    }
}

TEST_F(RelaxCornerTest, OpensAfterTwentyIdleSecondsAndThenRestsForTenMinutes) {
    openMap();
    const Ref<SceneObject> corner = Scene::find("Rewards")->find("RelaxCorner");
    game->run(18);
    // Touching an empty spot restarts the wait. Without that the corner would open two seconds
    // into the next stretch.
    game->tapAt({667, 2});
    game->run(18);
    constexpr int finger = 0;
    for (const auto kind : {PointerEvent::Kind::Press, PointerEvent::Kind::Release}) {
        // A bare press and release, one per step, must restart the wait just as the tap did.
        game->application().post({kind, {667, 2}, finger});
        game->step();
    }
    game->run(19.5f);
    EXPECT_FALSE(corner->isActive());
    // Allows 1.5 seconds for the corner to appear, as 19.5 of the twenty have passed.
    game->tap("RelaxCorner/Close", 1.5f);
    // Ten minutes of rest and twenty idle seconds make 620, so the corner is still shut after 615
    // and open after 621.
    game->run(615);
    EXPECT_FALSE(corner->isActive());
    game->run(6);
    EXPECT_TRUE(corner->isActive());
}

} // namespace
} // namespace skillet
