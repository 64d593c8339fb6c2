#include "core/SharedPreferences.h"
#include "harness/Progress.h"
#include "level/MainGameController.h"
#include "platform/DataFolder.h"
#include "support/GameTest.h"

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

TEST_F(BoosterPanelTest, AChoiceThatWasDroppedMeanwhileIsOfferedAgainAndNotRefunded) {
    enterLevel(launch({.saved = {{"AutoServe", 2}}}), {.level = 9});
    game->openScene("LevelsLayer");
    game->tap("Level10/Button");
    game->tap("AutoServe/Select");
    game->tap("LevelPopup/Close");
    game->away(1);
    game->tap("Level10/Button");
    game->tap("AutoServe/Select");
    EXPECT_TRUE(prefs().isSet(Keys::isAutoServeSelected));
    EXPECT_EQ(prefs().getInt("AutoServe"), 0);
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
