#include "core/SharedPreferences.h"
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
    void pauseIn(LevelChoice level) {
        enterLevel(launch({.saved = {{"FastCookCount", 2}, {"AutoServe", 1}}}), level);
        pause();
    }
    void pause() {
        game->tap("Pause");
        game->run(0.5f);
    }
    int openSlots() const {
        int open = 0;
        for (const std::string slot : {"AutoServe", "DoubleCredit", "FastCook", "BurnProof"}) {
            open += game->canTap(slot + "/Select") ? 1 : 0;
        }
        return open;
    }
};

TEST_F(BoosterPanelTest, SlotsOpenWithTheHighestLevel) {
    const std::pair<LevelChoice, int> stages[] = {
        {{6, 8}, 0}, {{6, 9}, 1}, {{6, 14}, 2}, {{1, 8}, 3}, {{1, 20}, 4}};
    for (const auto& [level, open] : stages) {
        pauseIn(level);
        EXPECT_EQ(openSlots(), open) << level.level;
    }
}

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
    EXPECT_EQ(events.find("FastCook"), std::string::npos);
}

TEST_F(BoosterPanelTest, AChoiceDroppedBeforeItsLevelStartsGoesBackIntoStock) {
    const auto openOnTheMap = [&] {
        game->openScene("LevelsLayer");
        game->tap("Level9/Button");
    };
    struct Drop {
        std::string slot;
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
        EXPECT_EQ(prefs().getInt(Keys::C_UseBooster), 1) << slot;
        drop();
        game->run(0.5f);
        EXPECT_EQ(prefs().getInt(stock), 2) << slot;
        EXPECT_EQ(prefs().getInt(Keys::C_UseBooster), 0) << slot;
        EXPECT_FALSE(game->see(slot + "/Tick")) << slot;

        // The panel offers it afresh, and undoing that gives back no more than was taken.
        game->tap(slot + "/Select");
        EXPECT_EQ(game->textOf(slot + "/Count"), "1") << slot;
        game->tap(slot + "/Select");
        EXPECT_EQ(prefs().getInt(stock), 2) << slot;
        EXPECT_EQ(prefs().getInt(Keys::C_UseBooster), 0) << slot;
    }
}

TEST_F(BoosterPanelTest, ABoosterThatALevelHadIsNotGivenBack) {
    enterLevel(
        launch({.saved = {{"AutoServe", 2}, {"FastCookCount", 2}, {"DoubleCreditCount", 2}}}),
        {1, 8});
    game->openScene("LevelsLayer");
    game->tap("Level9/Button");
    game->tap("AutoServe/Select");
    game->tap("FastCook/Select");
    game->tap("LevelPopup/Start");
    ASSERT_TRUE(game->runUntilScene("1-Taco-Restaurant"));
    game->run(1);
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
        EXPECT_EQ(prefs().getInt(stock), 1) << stock;
    EXPECT_EQ(prefs().getInt(Keys::C_UseBooster), 3);
}

TEST_F(BoosterPanelTest, AnEmptySlotLeadsToTheShopAndALockedOneExplainsItself) {
    pauseIn({6, 14});
    game->tap("BurnProof/Lock");
    game->run(0.5f);
    EXPECT_TRUE(game->showsText("Burn Proof Pan"));
    game->tap("BoosterInfo/OK");

    game->tap("DoubleCredit/Select");
    EXPECT_TRUE(game->runUntil([&] { return game->canTap("Store/Close"); }, 2));
    EXPECT_EQ(prefs().getInt("DoubleCreditCount"), 0);
    EXPECT_FALSE(prefs().isSet(Keys::isDoubleProfitSelected));
}

} // namespace
} // namespace skillet
