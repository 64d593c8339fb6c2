/*
 * Follows a player from the title scene into the first level, the map or the story, and checks
 * swipes, the platter and the developer's unlock on the way. Tests begin from a launch, with the
 * privacy notice either waiting or already accepted in the save. Both ways into the first level
 * end in expectTheFirstLevelIn, which compares the level's state in the preferences and the static
 * game data whichever scene hosts it.
 */
#include "core/GameData.h"
#include "core/SharedPreferences.h"
#include "frontend/swipe/SwipeManager.h"
#include "frontend/title/GameStartController.h"
#include "level/MainGameController.h"
#include "support/GameTest.h"

namespace skillet {
namespace {

class TitleTest : public GameTest {
protected:
    void launchWithPrivacyAccepted(PreferenceEntries saved = {}) {
        saved.emplace_back("PolicyPopupApear", "false");
        launch({.saved = saved});
    }
    void expectTheFirstLevelIn(std::string_view scene) {
        ASSERT_TRUE(game->runUntilScene(scene, 90));
        // The default of -1 tells a stored 0, an open level not yet won, from an entry that is
        // missing. The next level and one of another restaurant must hold -1, which is locked.
        EXPECT_EQ(prefs().getInt(SharedPreferences::levelState(6, 0), -1), 0);
        EXPECT_EQ(prefs().getInt(SharedPreferences::levelState(6, 1)), -1);
        EXPECT_EQ(prefs().getInt(SharedPreferences::levelState(2, 24)), -1);
        EXPECT_TRUE(prefs().isSet(SharedPreferences::isTimerStopped));
        EXPECT_EQ(MainGameController::Limit, GameData::limit);
        for (const std::string& order : GameData::customersOrder) {
            EXPECT_EQ(order.find_first_of("234"), std::string::npos)
                << "a later topping in " << order;
        }
    }
    void openStory() {
        launchWithPrivacyAccepted();
        game->tap("Story");
        ASSERT_TRUE(game->runUntilScene("Story"));
    }
};

TEST_F(TitleTest, ANewPlayerAcceptsThePrivacyNoticeAndGoesStraightIntoTheFirstLevel) {
    launch();
    EXPECT_FALSE(game->canTap("Play"));
    game->tap("PrivacyPopup/Accept");
    game->tap("Play");
    expectTheFirstLevelIn("6-Hamburger-Restaurant");
}

TEST_F(TitleTest, AReturningPlayerGetsTheMapAndIsCountedOnceLevelThreeIsWon) {
    launchWithPrivacyAccepted({{"DirectedGamePlay", "true"}, {"r6l2", 1}});
    game->relaunch();
    EXPECT_EQ(prefs().getInt(SharedPreferences::qq), 2);
    EXPECT_FALSE(game->see("Story"));
    game->tap("Play");
    EXPECT_TRUE(game->runUntilScene("LevelsLayer"));
}

TEST_F(TitleTest, TheStoryTellsItselfAndEndsInTheFirstLevel) {
    openStory();
    EXPECT_TRUE(game->runUntil([&] { return game->showsText("warm conchas."); }, 60));
    expectTheFirstLevelIn("6-Drumstick-Restaurant");
    EXPECT_TRUE(prefs().isSet(SharedPreferences::isStoryFinished));
}

TEST_F(TitleTest, AHurriedLineWaitsForThePlayerWhoCanSkipAfterAWhile) {
    openStory();
    game->run(1.5f);
    game->tap("Hurry");
    game->run(15);
    EXPECT_TRUE(game->showsText("and so do you."));
    // The hurried line stays up for the 15 seconds without moving on; the next line, \"By
    // sunrise\", comes only after the tap on the caption.
    EXPECT_FALSE(game->canTap("Skip"));
    game->tap("Caption");
    EXPECT_TRUE(game->runUntil([&] { return game->showsText("By sunrise"); }, 3));
    game->tap("Skip", 8);
    expectTheFirstLevelIn("6-Drumstick-Restaurant");
}

TEST_F(TitleTest, SwipesAreReportedAndTurnThePlatterUntilItCoastsToRest) {
    launchWithPrivacyAccepted();
    game->run(1.5f);
    std::vector<SwipeDirection> swipes;
    int longPresses = 0;
    SwipeManager::instance->onSwipe.emplace_back(
        [&](SwipeAction swipe) { swipes.push_back(swipe.direction); });
    SwipeManager::instance->onLongPress.emplace_back([&](SwipeAction) { ++longPresses; });
    constexpr Vec2 from{700, 300};

    // Five drags give four reports: 99 units are too short and 100 are enough. The drag straight
    // down is still reported, with the direction None.
    for (const Vec2 way : {Vec2{99, 0}, {100, 0}, {0, -150}, {0, 150}, {-150, 150}})
        game->drag(from, from + way);
    using enum SwipeDirection;
    EXPECT_EQ(swipes, (std::vector{Right, UpLeft, None, DownLeft}));

    // Held for a second, the press counts as long. The release lies farther off than a swipe
    // needs, yet the number of swipes must stay at 4.
    game->application().post({PointerEvent::Kind::Press, from, 0});
    game->run(1);
    game->application().post({PointerEvent::Kind::Release, from + 200.f, 0});
    game->run(5);
    EXPECT_EQ(longPresses, 1);
    EXPECT_EQ(swipes.size(), 4U);

    // A reference, so it follows the platter as it turns; before, released and rested are copies
    // taken at their moments.
    const float& turn = Scene::find("Platter")->rotation;
    const float before = turn;
    game->drag(from, from - Vec2{300, 0});
    const float released = turn;
    game->run(5);
    const float rested = turn;
    // One more second shows that the platter has really stopped: rested must equal the turn
    // exactly, not nearly.
    game->run(1);
    EXPECT_LT(released, before);
    EXPECT_LT(rested, released);
    EXPECT_EQ(turn, rested);
}

TEST_F(TitleTest, TheDevelopersUnlockOpensOneRestaurantAtATimeAndTheResetForgetsAll) {
    launchWithPrivacyAccepted();
    const std::size_t voices = game->audio.played.size();
    // Three calls in a row may add only one sound to those played.
    for (const int track : {0, 2, 4}) GameStartController::instance->TestSound(track);
    EXPECT_EQ(game->audio.played.size(), voices + 1);
    GameStartController::instance->UnlockRestaurantsNow();
    EXPECT_EQ(prefs().getInt(SharedPreferences::Keys), 14);
    EXPECT_EQ(prefs().getInt(SharedPreferences::levelState(1, 0)), -1);
    // The first call fills the keys of the first restaurant up to 14 and leaves the next locked.
    // The second completes level 14 of restaurant 6 and opens restaurant 1, whose level 29 then
    // holds 0.
    GameStartController::instance->UnlockRestaurantsNow();
    EXPECT_EQ(prefs().getInt(SharedPreferences::levelState(6, 14)), 3);
    EXPECT_EQ(prefs().getInt(SharedPreferences::levelState(1, 29), -1), 0);
    EXPECT_EQ(prefs().getInt(SharedPreferences::latestUnlockedRestaurant), 1);
    // With the two calls above this makes twelve, after which the highest level stands at 229.
    for (int i = 0; i < 10; ++i) GameStartController::instance->UnlockRestaurantsNow();
    EXPECT_EQ(prefs().getInt(SharedPreferences::HighestLevelUnlocked), 229);

    GameStartController::instance->ResetGameData();
    game->relaunch();
    EXPECT_EQ(prefs().getInt(SharedPreferences::Keys), 0);
}

} // namespace
} // namespace skillet
