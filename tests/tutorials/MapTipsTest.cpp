/*
 * Plays the tips on the level map the way a player would, once for each screen size in the
 * parameter list. A test opens the map with some progress and saved preferences, marks the tips it
 * is about as unseen, and then mixes follow(), which checks a tip and taps where its hand points,
 * with press() for ordinary taps. The steps of a test build on each other, because they share one
 * game, its preferences and the static state of TutorialLevelScreen.
 */
#include "core/GameTimeManager.h"
#include "support/MapTest.h"
#include "tutorials/map/TutorialLevelScreen.h"

namespace skillet {
namespace {

// Adds the tips after the given changes, so unseen({2}) yields the single entry TutLevelScreen2 =
// "false".
PreferenceEntries unseen(std::initializer_list<int> tips, PreferenceEntries changes = {}) {
    for (const int tip : tips) changes.emplace_back(fmt::format("TutLevelScreen{}", tip), "false");
    return changes;
}

class MapTipsTest : public MapTest, public ::testing::WithParamInterface<Vec2> {
protected:
    // In these tests the progress names the level before the one to play: .level = 3 goes with a
    // press on Level4/Button.
    void open(const LevelChoice& progress, const PreferenceEntries& changes) {
        openMap(progress, changes, {.size = GetParam()});
    }

    /// Waits for the tip, checks that hole and hand lie on the control, and taps where it points.
    void follow(MapTip::Id tip, std::string_view control) {
        SCOPED_TRACE(control);
        // A failed ASSERT leaves only this helper. The calling test goes on, so one missing tip
        // can cause more failures after it.
        ASSERT_TRUE(game->runUntil([&] { return game->canTap("TipSpotlight/Hole"); }, 5));
        settle();
        ASSERT_EQ(TutorialLevelScreen::tutorialID, tip);
        const SceneObject& object = *Scene::find(control);
        const Vec2 middle =
            Screen::worldToScreen(object.worldTransform().apply(object.rect().centre()));
        const Vec2 hole = Screen::worldToScreen(Scene::find("TipSpotlight/Hole")->worldPosition());
        // Both points are in screen units here, and a distance below 2 leaves room for rounding.
        EXPECT_LT(glm::distance(hole, middle), 2);
        // The fingertip stays in world space for the comparison with the control's world bounds,
        // and is converted only for the tap.
        const Vec2 fingertip = Scene::find("TipSpotlight/Hand")->worldPosition();
        EXPECT_TRUE(object.worldTransform().bounds(object.rect()).contains(fingertip));
        // A tip may come without a message. If there is one, its box must not cover the hole.
        if (const auto box = game->see("TipSpotlight/Message")) {
            EXPECT_TRUE(box->rect.intersection(game->see("TipSpotlight/Hole")->rect).isEmpty());
        }
        game->tapAt(Screen::worldToScreen(fingertip));
    }
};

TEST_P(MapTipsTest, LeadANewPlayerIntoTheSecondLevelAndGiveTheMapBack) {
    open({.level = 1}, unseen({1, 2, 3}, {{"FirstTimeOnLevelScreen", "false"},
                                          {"canShowWelcomeMessage", "true"}}));
    EXPECT_FALSE(game->see("TopBar/Keys"));
    follow(MapTip::FirstRestaurant, "Land/Bakery");
    EXPECT_TRUE(game->canTap("TopBar/Keys"));
    follow(MapTip::SecondLevel, "Level2/Button");
    follow(MapTip::CoinsTarget, "Buttons/Start");
    // The tap on the last tip is the one that starts the level, so no further press is needed.
    EXPECT_TRUE(game->runUntilScene("6-Hamburger-Restaurant"));
}

TEST_P(MapTipsTest, BuyBothFirstUpgrades) {
    // The coins have to pay for both upgrades, which start at 0 and are each expected at 1 in the
    // end.
    open({.level = 3}, unseen({19, 20, 22, 28, 29}, {{"isUpgradeTutCompleted", "false"},
                                                     {"coinsCount", 600},
                                                     {"KitchenUpgradeMB0", 0},
                                                     {"KitchenUpgradeMP0", 0}}));
    press("Land/Bakery");
    press("Level4/Button");
    follow(MapTip::OpenUpgrades, "Buttons/Upgrade");
    follow(MapTip::FirstItem, "Tiles/MB");
    follow(MapTip::FirstUpgrade, "ItemInfo/BG/Upgrade");
    // An impatient player, who taps as soon as the next tip shows.
    game->tap("TipSpotlight/Hole");
    // The early tap must not use this tip up. It points at the same button as the tip before it.
    follow(MapTip::SecondUpgrade, "ItemInfo/BG/Upgrade");
    EXPECT_EQ(prefs().getInt(SharedPreferences::kitchenUpgrade(ItemCode::MB, 0)), 1);
    EXPECT_EQ(prefs().getInt(SharedPreferences::kitchenUpgrade(ItemCode::MP, 0)), 1);
    press("KitchenUpgrades/Header/Close");
    EXPECT_TRUE(game->canTap("LevelPopup/Start"));
}

TEST_P(MapTipsTest, ExplainLivesAndKeys) {
    open({.level = 4}, unseen({13, 14}, {{"canShowLifeTutorial", "true"}}));
    follow(MapTip::LifeLost, "TopBar/Lives");
    TutorialLevelScreen::Instance->onChalkButton(); // too early to count
    // The early call above must leave this tip on show, still waiting for its tap.
    follow(MapTip::NoLives, "TopBar/Lives");
    press("Level5/Button");

    // Opens the map afresh with other progress, so nothing from the lives tips is needed below.
    open({.level = 11}, unseen({8, 15}, {{"canShowMedalTutorial", "true"}, {"r6l10", 1}}));
    follow(MapTip::KeysNeeded, "TopBar/Keys");
    follow(MapTip::ReplayForKey, "Level11/Button");
    settle();
    EXPECT_EQ(game->textOf("LevelPopup/Title"), "Level: 11");
}

TEST_P(MapTipsTest, TheTipAboutLivesWaitsForAWelcomeGift) {
    PreferenceEntries saved = unseen({13, 14});
    saved.insert(saved.end(), {{"canShowLifeTutorial", "true"}, {"gifted2", 0}});
    open({.level = 3}, saved);
    // Gives the tip two seconds in which it could wrongly come up over the gift.
    game->run(2);
    press("WelcomeGift2/Claim");
    follow(MapTip::LifeLost, "TopBar/Lives");
    follow(MapTip::NoLives, "TopBar/Lives");
    press("Level4/Button");
}

TEST_P(MapTipsTest, GiveAndSelectANewBoosterOnceAndThenExplainTheTarget) {
    open({.level = 9}, unseen({4, 5, 6, 7, 27}));
    press("Land/Bakery");
    press("Level10/Button");
    follow(MapTip::AutoServe, "BoosterPanel/AutoServe");
    EXPECT_TRUE(prefs().isSet(SharedPreferences::isAutoServeSelected));
    follow(MapTip::NoBurn, "LevelPopup/BG/Goal");
    // Opening the popup a second time must neither give another booster, so the count stays at 1,
    // nor bring a tip back over the start button.
    press("LevelPopup/Close");
    press("Level10/Button");
    EXPECT_EQ(prefs().getInt(SharedPreferences::booster(Booster::AutoServe)), 1);
    EXPECT_TRUE(game->canTap("LevelPopup/Start"));
}

TEST_P(MapTipsTest, TheChallengeTipComesOnceAndMakesWayForTheAchievementTip) {
    // Both tips are due at once. The challenge tip goes first, and the achievement tip has to wait
    // for the next visit.
    open({.level = 13}, unseen({24, 25}, {{"CanShowChallengeTut", "true"},
                                          {"AchievementTutorial", "false"},
                                          {"r6l11", 2},
                                          {"AC_ServdCust", 100000}}));
    follow(MapTip::Challenge, "LeftButtons/Challenge");
    EXPECT_TRUE(prefs().isCleared(SharedPreferences::CanShowChallengeTut));
    prefs().setFlag(SharedPreferences::FromMainMenu, false);
    revisit();
    follow(MapTip::Achievement, "Tray/Achievements");
    press("AchievementsPopup/Close");
    EXPECT_TRUE(game->see("Menu/Marker"));
}

TEST_P(MapTipsTest, ATipThatIsDismissedOrLosesItsPopupStaysAway) {
    open({.level = 1}, unseen({3, 15}));
    TutorialLevelScreen::Instance->ShowThisTutorial(MapTip::KeysNeeded);
    // Closes the tip without a tap on it. The press on the land then shows that nothing is left in
    // the way.
    TutorialLevelScreen::Instance->DisableAll();
    settle();
    press("Land/Bakery");

    game->tap("Level2/Button");
    ASSERT_TRUE(game->runUntil([] { return TutorialLevelScreen::isTutorialActive; }));
    // Hides the popup directly, not through its close button, so the tip has to notice by itself
    // that its control has gone.
    Scene::find("LevelPopup")->setActive(false);
    settle();
    EXPECT_FALSE(TutorialLevelScreen::isTutorialActive);
    EXPECT_TRUE(game->canTap("LevelList/Close"));
}

TEST_P(MapTipsTest, NoTipAboutTheMapBreaksIntoAnOpenLevelPopup) {
    open({.level = 1}, unseen({2}));
    // Goes straight on to the level button, so that the tip about the map falls due while the
    // popup is opening.
    game->tap("Land/Bakery");
    press("Level2/Button");
    EXPECT_TRUE(game->canTap("LevelPopup/Start"));

    open({.level = 5}, unseen({25}));
    prefs().setFlag(SharedPreferences::CanShowChallengeTut);
    // Holds the challenge tip back until the level popup is open. The flag is static and must be
    // false again before the tip can come.
    GameTimeManager::isCheckingTime = true;
    revisit();
    press("Land/Bakery");
    press("Level6/Button");
    GameTimeManager::isCheckingTime = false;
    // Time for the tip to break in. The press on the popup's close button would then meet the tip
    // instead.
    game->run(2);
    press("LevelPopup/Close");
    follow(MapTip::Challenge, "LeftButtons/Challenge");
}

TEST_P(MapTipsTest, TheUpgradeLessonLetsAPennilessPlayerGo) {
    open({.level = 3}, unseen({19, 20, 22, 28, 29}, {{"isUpgradeTutCompleted", "false"},
                                                     {"KitchenUpgradeMB0", 0},
                                                     {"KitchenUpgradeMP0", 0}}));
    press("Land/Bakery");
    press("Level4/Button");
    // Five is the number of tips marked unseen above. The bound keeps a lesson that never ends
    // from looping forever.
    for (int tip = 0; tip < 5 && TutorialLevelScreen::isTutorialActive; ++tip)
        press("TipSpotlight/Hole");

    // The popups lie on top of each other and are closed from the top down, until the level popup
    // is free again.
    press("NotEnough/Close");
    press("ItemInfo/Close");
    press("KitchenUpgrades/Header/Close");
    EXPECT_TRUE(game->canTap("LevelPopup/Start"));
    EXPECT_EQ(prefs().getInt(SharedPreferences::coinsCount), 0);
}

// The names go by position, so the phone size has to stay first. A full name reads
// OnA/MapTipsTest.BuyBothFirstUpgrades/Phone.
INSTANTIATE_TEST_SUITE_P(OnA, MapTipsTest, ::testing::Values(Vec2{1334, 750}, Vec2{1024, 768}),
                         [](const auto& screen) { return screen.index == 0 ? "Phone" : "Tablet"; });

} // namespace
} // namespace skillet
