/*
 * Follows boosters from the stock through a choice to the level that uses them. A choice is made
 * in the pause panel or in the map's level popup and at once takes one from the stock; it is given
 * back if it is undone or dropped before a level has it. C_UseBooster counts only the boosters
 * that a level really got. The tests drive the game by taps and read the result from the
 * preferences, the shown counts and ticks, and the level's controller.
 */
#include "core/SharedPreferences.h"
#include "desktop/ScratchFolder.h"
#include "frontend/map/ResSceneControler.h"
#include "harness/Progress.h"
#include "level/MainGameController.h"
#include "platform/DataFolder.h"
#include "support/GameTest.h"

#include <functional>

namespace skillet {
namespace {

using Keys = SharedPreferences;

class BoosterPanelTest : public GameTest {
protected:
    // Starts a new game with two fast cooks and one auto serve in stock, and stops in the level
    // with the panel open.
    void pauseIn(LevelChoice level) {
        enterLevel(launch({.saved = {{"FastCookCount", 2}, {"AutoServe", 1}}}), level);
        pause();
    }
    void pause() {
        game->tap("Pause");
        // Gives the panel time to open before anything in it is tapped.
        game->run(0.5f);
    }
    /// Back from a level of the second restaurant, the map opens its level list by itself.
    void openLevelPopup() {
        game->openScene("LevelsLayer");
        game->tap("Level9/Button");
    }
    // Returns once the level has run for a second, when its boosters can be read. A failed
    // assertion here leaves only this helper, not the test that called it.
    void startFromThePopup() {
        game->tap("LevelPopup/Start");
        ASSERT_TRUE(game->runUntilScene("1-Taco-Restaurant"));
        game->run(1);
    }
    // Counts a slot as open if its Select button can be tapped at this moment, so the panel has to
    // be in view.
    int openSlots() const {
        int open = 0;
        for (const std::string slot : {"AutoServe", "DoubleCredit", "FastCook", "BurnProof"}) {
            open += game->canTap(slot + "/Select") ? 1 : 0;
        }
        return open;
    }
};

// Both numbers of the choice matter: {6, 14} opens two slots, and {1, 8} three although its second
// number is lower. {6, 8} and {6, 9} stand on either side of the first slot's opening.
TEST_F(BoosterPanelTest, SlotsOpenWithTheHighestLevel) {
    const std::pair<LevelChoice, int> stages[] = {
        {{6, 8}, 0}, {{6, 9}, 1}, {{6, 14}, 2}, {{1, 8}, 3}, {{1, 20}, 4}};
    for (const auto& [level, open] : stages) {
        pauseIn(level);
        EXPECT_EQ(openSlots(), open) << level.level;
    }
}

// One tap takes the count from 2 to 1 and a second puts it back. Once the panel has closed over a
// choice, the level has it: the slot keeps its tick but can no longer be tapped.
TEST_F(BoosterPanelTest, AChoiceCanBeUndoneUntilThePanelCloses) {
    pauseIn({1, 8});
    game->tap("FastCook/Select");
    EXPECT_EQ(game->textOf("FastCook/Count"), "1");
    EXPECT_TRUE(prefs().isSet(Keys::isFastCookingSelected));
    game->tap("FastCook/Select");
    EXPECT_EQ(game->textOf("FastCook/Count"), "2");
    EXPECT_TRUE(prefs().isCleared(Keys::isFastCookingSelected));

    game->tap("AutoServe/Select");
    game->tap("Resume");
    pause();
    EXPECT_TRUE(MainGameController::Instance->AutoServe);
    EXPECT_TRUE(game->see("AutoServe/Tick"));
    EXPECT_FALSE(game->canTap("AutoServe/Select"));
    EXPECT_EQ(prefs().getInt(Keys::C_UseBooster), 1);
    const std::string events = platform().files.read("analytics.jsonl").value_or("");
    EXPECT_NE(events.find("AutoServe"), std::string::npos);
    // The choice that was undone must leave no trace in the reported events; only the one that
    // stood is written.
    EXPECT_EQ(events.find("FastCook"), std::string::npos);
}

TEST_F(BoosterPanelTest, AChoiceDroppedBeforeItsLevelStartsGoesBackIntoStock) {
    const auto openOnTheMap = [&] { openLevelPopup(); };
    struct Drop {
        std::string slot;
        // The preference that holds the stock. For auto serve it has the slot's own name, the
        // others add Count.
        std::string stock;
        std::function<void()> open;
        std::function<void()> drop;
    };
    const Drop drops[] = {
        // The popup stays open meanwhile.
        {"AutoServe", "AutoServe", openOnTheMap, [&] { game->away(1); }},
        {"FastCook", "FastCookCount", openOnTheMap,
         [&] {
             game->tap("LevelPopup/Close");
             openOnTheMap();
         }},
        {"DoubleCredit", "DoubleCreditCount",
         [&] {
             // Finishes the level without playing it, so that the popup with the replay button
             // comes up.
             MainGameController::gameIsFinished = true;
             game->tap("GameOverPopup/Replay", 10);
         },
         [&] {
             game->tap("LevelPopup/Close");
             game->tap("GameOverPopup/Map");
             ASSERT_TRUE(game->runUntilScene("LevelsLayer"));
             game->tap("Level9/Button");
         }},
    };
    for (const auto& [slot, stock, open, drop] : drops) {
        enterLevel(launch({.saved = {{stock, 2}}}), {1, 8});
        open();
        game->tap(slot + "/Select");
        // Choosing takes from the stock but is not yet a use, so the count of uses stays 0 until a
        // level starts.
        EXPECT_EQ(prefs().getInt(Keys::C_UseBooster), 0) << slot;
        drop();
        game->run(0.5f);
        // The one that was taken has come back, so 2 went to 1 and is 2 again. Giving back twice
        // would show as 3.
        EXPECT_EQ(prefs().getInt(keyNamed(stock)), 2) << slot;
        EXPECT_EQ(prefs().getInt(Keys::C_UseBooster), 0) << slot;
        EXPECT_FALSE(game->see(slot + "/Tick")) << slot;

        // The panel offers it afresh, and undoing that gives back no more than was taken.
        game->tap(slot + "/Select");
        EXPECT_EQ(game->textOf(slot + "/Count"), "1") << slot;
        game->tap(slot + "/Select");
        EXPECT_EQ(prefs().getInt(keyNamed(stock)), 2) << slot;
        EXPECT_EQ(prefs().getInt(Keys::C_UseBooster), 0) << slot;
    }
}

// Two boosters come into the level through the popup and the third is chosen in its pause panel.
// Neither going away with the panel open nor returning to the map and going away there may refund
// them: each stock falls from 2 to 1 and the uses add up to 3.
TEST_F(BoosterPanelTest, ABoosterThatALevelHadIsNotGivenBack) {
    enterLevel(
        launch({.saved = {{"AutoServe", 2}, {"FastCookCount", 2}, {"DoubleCreditCount", 2}}}),
        {1, 8});
    openLevelPopup();
    game->tap("AutoServe/Select");
    game->tap("FastCook/Select");
    startFromThePopup();
    pause();
    game->tap("DoubleCredit/Select");
    game->away(1);
    game->tap("Resume");
    game->run(1);
    EXPECT_TRUE(MainGameController::Instance->AutoServe);
    EXPECT_TRUE(prefs().isSet(Keys::isDoubleProfitSelected));

    game->openScene("LevelsLayer");
    game->run(1);
    game->away(1);
    for (const std::string stock : {"AutoServe", "FastCookCount", "DoubleCreditCount"})
        EXPECT_EQ(prefs().getInt(keyNamed(stock)), 1) << stock;
    EXPECT_EQ(prefs().getInt(Keys::C_UseBooster), 3);
}

TEST_F(BoosterPanelTest, TheDaysChallengeCountsABoosterOnceALevelHasIt) {
    enterLevel(launch({.saved = {{"AutoServe", 2}, {"FastCookCount", 2}, {"C_DayCount", 6}}}),
               {1, 8});
    game->openScene("LevelsLayer");
    game->run(1);
    // Opens the challenges, looks whether the reward can be collected, and closes them again, so
    // that later taps reach the map. The waits let the popup finish opening and closing.
    const auto isDone = [&] {
        ResSceneControler::Instance->OpenChallengePopup();
        game->run(0.6f);
        const bool done = game->canTap("Challenge3/Collect");
        game->tap("AchievementsPopup/Close");
        game->run(0.6f);
        return done;
    };
    ResSceneControler::Instance->OpenChallengePopup();
    game->run(0.6f);
    // Makes sure that the day set above really brings the booster challenge, on which the rest of
    // the test depends.
    ASSERT_EQ(game->textOf("Challenge3/Title"), "Help Yourself");
    game->tap("Challenge3/Accept");
    game->tap("AchievementsPopup/Close");
    game->run(0.6f);
    const int needed = prefs().getInt(SharedPreferences::CAN_Boosters);
    // One short of the goal, so a single use counted too early would complete the challenge.
    prefs().setInt(Keys::C_UseBooster, needed - 1);

    game->tap("Level9/Button");
    game->tap("AutoServe/Select");
    game->tap("FastCook/Select");
    game->tap("LevelPopup/Close");
    EXPECT_FALSE(isDone());
    // A new day has counted three since, and leaving the map gives fast cook back.
    prefs().setInt(Keys::C_UseBooster, 3);
    game->openScene("LevelsLayer");
    game->run(1);
    EXPECT_EQ(prefs().getInt(SharedPreferences::booster(Booster::FastCook)), 2);
    EXPECT_EQ(prefs().getInt(Keys::C_UseBooster), 3);

    // Fast cook has gone back, so auto serve is the only choice left. Starting the level therefore
    // adds exactly one, from needed - 1 to needed, and that completes the challenge.
    prefs().setInt(Keys::C_UseBooster, needed - 1);
    game->tap("Level9/Button");
    startFromThePopup();
    EXPECT_TRUE(MainGameController::Instance->AutoServe);
    EXPECT_EQ(prefs().getInt(Keys::C_UseBooster), needed);
    game->openScene("LevelsLayer");
    game->run(1);
    EXPECT_TRUE(isDone());
}

TEST_F(BoosterPanelTest, ThePopupShowsWhatTheLevelWillHaveAndEveryTapCounts) {
    struct Case {
        bool viaTheTitle;
        // Taps on the slot after the player has left the game and come back, which drops the
        // earlier choice.
        int tapsAfterTheSwitch;
    };
    for (const auto& [viaTheTitle, taps] : {Case{true, 0}, Case{true, 1}, Case{false, 2}}) {
        // Names the case in each failure message, since the three share all their checks.
        const std::string name = fmt::format("{} {}", viaTheTitle ? "title" : "map", taps);
        enterLevel(launch({.saved = {{"AutoServe", 2}}}), {1, 8});
        openLevelPopup();
        game->tap("AutoServe/Select");
        game->tap("LevelPopup/Close");
        // The long way round passes through the title scene, and the choice made on the map must
        // survive it.
        if (viaTheTitle) {
            game->tap("LevelList/BG/Close");
            game->run(0.5f);
            game->tap("OptionsMenu/Menu");
            game->tap("Tray/Home");
            ASSERT_TRUE(game->runUntilScene(titleScene));
            game->tap("Play");
            ASSERT_TRUE(game->runUntilScene("LevelsLayer"));
            game->tap("Land/Cakeflix");
        }
        game->tap("Level9/Button");
        EXPECT_TRUE(game->see("AutoServe/Tick")) << name;
        // Being away gives the booster back, so the popup, still open, must show 2 and no tick at
        // once. Old state in either would make the next tap do the opposite of what the player
        // sees.
        game->away(1);
        EXPECT_EQ(game->textOf("AutoServe/Count"), "2") << name;
        EXPECT_FALSE(game->see("AutoServe/Tick")) << name;

        for (int tap = 1; tap <= taps; ++tap) {
            game->tap("AutoServe/Select");
            EXPECT_EQ(game->see("AutoServe/Tick").has_value(), tap % 2 == 1) << name;
        }
        // Each tap turns the choice over, so an odd number leaves it chosen. One tap starts the
        // level with auto serve and 1 in stock, two taps without it and with 2.
        const bool isChosen = taps % 2 == 1;
        startFromThePopup();
        EXPECT_EQ(MainGameController::Instance->AutoServe, isChosen) << name;
        EXPECT_EQ(prefs().getInt(SharedPreferences::booster(Booster::AutoServe)), isChosen ? 1 : 2)
            << name;
    }
}

TEST_F(BoosterPanelTest, AGameKilledDuringTheLevelKeepsWhatTheLevelTook) {
    const ScratchFolder folder;
    // The first launch writes its stock into the folder. The second names the same folder but no
    // saved values, so it reads what the first left there.
    enterLevel(launch({.data = folder.path(), .saved = {{"AutoServe", 2}, {"FastCookCount", 2}}}),
               {1, 8});
    openLevelPopup();
    game->tap("AutoServe/Select");
    game->tap("FastCook/Select");
    startFromThePopup();
    // The level runs on without a pause or a return to the map before the game is replaced, so the
    // test itself does nothing that ends it in an orderly way.
    game->run(14);

    // Killed: a new game on the same folder finds only what was flushed.
    launch({.data = folder.path()});
    game->tap("Play");
    ASSERT_TRUE(game->runUntilScene("LevelsLayer"));
    game->tap("Land/Cakeflix");
    game->tap("Level9/Button");
    for (const std::string slot : {"AutoServe", "FastCook"}) {
        EXPECT_EQ(game->textOf(slot + "/Count"), "1") << slot;
        EXPECT_FALSE(game->see(slot + "/Tick")) << slot;
    }
    // Both uses survived along with the lowered stocks, so the kill neither refunds a booster nor
    // forgets that it was used.
    EXPECT_EQ(prefs().getInt(Keys::C_UseBooster), 2);
    startFromThePopup();
    // What the killed level had is spent: without a new choice, the next level starts without auto
    // serve.
    EXPECT_FALSE(MainGameController::Instance->AutoServe);
}

// At this level burn proof is still locked and double credit is open with none in stock. The first
// must explain itself, and the second must lead to the store.
TEST_F(BoosterPanelTest, AnEmptySlotLeadsToTheShopAndALockedOneExplainsItself) {
    pauseIn({6, 14});
    game->tap("BurnProof/Lock");
    game->run(0.5f);
    EXPECT_TRUE(game->showsText("Burn Proof Pan"));
    game->tap("BoosterInfo/OK");

    game->tap("DoubleCredit/Select");
    EXPECT_TRUE(game->runUntil([&] { return game->canTap("Store/Close"); }, 2));
    // The tap must neither take the stock below zero nor leave the booster selected, since there
    // was none to choose.
    EXPECT_EQ(prefs().getInt(SharedPreferences::booster(Booster::DoubleCredit)), 0);
    EXPECT_FALSE(prefs().isSet(Keys::isDoubleProfitSelected));
}

} // namespace
} // namespace skillet
