/*
 * Opens the key popup on saves with missing keys and checks gems, key count, level states and the
 * end of the game afterwards. Each case writes its save through openMap, enters the popup from the
 * top bar and uses its Buy or Main button. Buy settles the whole shortage or nothing, while Main
 * leads to the level list where a key is missing.
 */
#include "frontend/keys/MedalsInfoPop.h"
#include "frontend/keys/MedilManger.h"
#include "support/MapTest.h"

namespace skillet {
namespace {

class KeysTest : public MapTest {
protected:
    /// The whole first restaurant is won, but two levels gave no key.
    void openWithTwoKeysMissing(int gems) {
        // Keys are numbered from zero, so levels 0 to 14 hold 15 of them; without numbers 1 and 10
        // the saved count has to be 13.
        openMap({.level = 14, .tier = 2}, {{"isKeyCollected1", "false"},
                                           {"isKeyCollected10", "false"},
                                           {"isKeyCollected14", "true"},
                                           {"Keys", 13},
                                           {"diamondsCount", gems}});
        press("TopBar/Keys");
    }
};

TEST_F(KeysTest, BuyingTheMissingKeysChargesOnceAndOpensTheNextRestaurant) {
    openWithTwoKeysMissing(50);
    press("KeysPopup/Buy");
    // Calls the handler directly, as a second click on the same offer. Two keys cost 20 gems, so
    // 50 must end at 30 and not at 10.
    Scene::findComponent<MedalsInfoPop>()->BtnBuyClick();
    EXPECT_EQ(game->flushed("diamondsCount"), PreferenceValue{30});
    EXPECT_EQ(prefs().getInt(SharedPreferences::diamondsCount), 30);
    EXPECT_EQ(prefs().getInt(SharedPreferences::levelState(6, 10)), 3);
    EXPECT_EQ(prefs().getInt(SharedPreferences::AC_twoStar), 2);
    EXPECT_EQ(prefs().getInt(SharedPreferences::AC_restUnlock), 1);
    EXPECT_EQ(game->textOf("KeysPopup/Stage/Name"), "Cakeflix");

    press("KeysPopup/Main");
    game->run(3);
    EXPECT_EQ(game->textOf("TopBar/Keys/Label"), "15/45");
    press("Land/Cakeflix");
    press("Level1/Button");
    EXPECT_TRUE(game->canTap("LevelPopup/Start"));
}

TEST_F(KeysTest, TooFewGemsBuyNothing) {
    // 19 gems would cover one key at 10, but the offer is for both, so neither is sold.
    openWithTwoKeysMissing(19);
    press("KeysPopup/Buy");
    EXPECT_FALSE(game->canTap("KeysPopup/Buy"));
    EXPECT_EQ(prefs().getInt(SharedPreferences::diamondsCount), 19);
    EXPECT_EQ(prefs().getInt(SharedPreferences::Keys), 13);
}

TEST_F(KeysTest, FindLeadsToTheFirstMissingKeyWhoseLevelCountsAsAReplay) {
    openWithTwoKeysMissing(0);
    press("KeysPopup/Main");
    press("Level2/Button");
    EXPECT_TRUE(MedilManger::instace->RePlayMedelLevel);
    EXPECT_FALSE(MedilManger::instace->Is_newLevel);
}

TEST_F(KeysTest, NoStaleLevelListStaysBehindThePopup) {
    openMap({.restaurant = 1, .level = 3},
            {{"isKeyCollected16", "false"}, {"Keys", 17}, {"diamondsCount", 10}});
    // Leaves restaurant 6 selected, so that the popup has to replace this choice with Cakeflix,
    // where key 16 is missing.
    ResSceneControler::Instance->SelectRestaurant(6, false);
    press("TopBar/Keys");
    press("KeysPopup/Main");
    EXPECT_EQ(game->textOf("LevelList/Title"), "Cakeflix");
    press("TopBar/Keys");
    press("KeysPopup/Buy");
    EXPECT_FALSE(game->see("LevelList/BG"));
}

TEST_F(KeysTest, BuyingTheVeryLastKeyEndsTheGameWhichIsCelebratedUntilAnswered) {
    openMap({.restaurant = 2, .level = 24, .tier = 1},
            {{"isKeyCollected229", "false"}, {"Keys", 229}, {"diamondsCount", 10}},
            {.settings = {.feedbackUrl = "https://feedback.example/"}});
    press("TopBar/Keys");
    press("KeysPopup/Buy");
    EXPECT_TRUE(prefs().isSet(SharedPreferences::HasGameEnded));

    // Two visits without an answer must not use up the celebration; the answer on the next line
    // does.
    revisit();
    revisit();
    press("GameEndPopup/EmailUs");
    EXPECT_EQ(game->opener.urls, std::vector<std::string>{"https://feedback.example/"});
    revisit();
    EXPECT_FALSE(game->see("GameEndPopup/BG"));
    press("TopBar/Keys");
    EXPECT_TRUE(game->canTap("GameEndPopup/NoThanks"));
}

} // namespace
} // namespace skillet
