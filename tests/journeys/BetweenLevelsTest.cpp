/// Everything between levels in one sitting, by taps alone. Only the levels that would repeat what
/// has been shown are skipped, by writing their progress between two launches.
#include "autoplayer/Autoplayer.h"
#include "core/GameData.h"
#include "core/SharedPreferences.h"
#include "frontend/lives/LIFESAddCounter.h"
#include "frontend/recipes/TakeScreenshot.h"
#include "level/MainGameController.h"
#include "support/MapTest.h"

namespace skillet {
namespace {

using Keys = SharedPreferences;

constexpr int bakery = GameData::FirstRestaurantIndex;
// Level indices start at zero, so button names and the total in the key label add one to them.
constexpr int lastLevel = GameData::LevelsInRestaurants[0] - 1;

// The helpers hand over to one another: comeBack() ends on a level list, choose() opens a level's
// popup from there, start() enters the level, and winAndReturn() leads back to the list. Calling
// them out of that order leaves the taps without their buttons.
class BetweenLevelsTest : public MapTest {
protected:
    static int keyAtStar(int level) {
        return GameData::restaurant(bakery).levels.at(level).KeyAtStar;
    }
    static int keys() { return prefs().getInt(Keys::Keys); }

    // The daily reward can cover whichever scene comes up, so it is claimed here before any caller
    // taps further. A failed assertion ends only this helper; callers that must stop as well wrap
    // their call in ASSERT_NO_FATAL_FAILURE.
    void awaitScene(std::string_view scene) {
        ASSERT_TRUE(game->runUntilScene(scene)) << scene;
        game->run(1.5f);
        if (!game->see("DailyRewardPopup/BG")) return;
        press("DailyRewardPopup/Claim");
        press("ClaimPopup/Claim");
        settle();
    }
    /// Opens the level list of the latest restaurant, which the map shows.
    void comeBack(double secondsLater = 0, std::string_view latest = "Land/Bakery") {
        game->relaunch(secondsLater);
        game->tap("Play");
        awaitScene("LevelsLayer");
        press(latest);
    }
    /// From the level list.
    void choose(int level) { press(fmt::format("Level{}/Button", level + 1)); }
    void start() {
        game->tap("LevelPopup/Start");
        awaitScene("6-Hamburger-Restaurant");
    }
    void winAndReturn() {
        ASSERT_EQ(Autoplayer(*game, Skill::steady()).play().resultName(), "win");
        game->run(3);
        if (game->see("RecipeUnlock/View")) game->tap("RecipeUnlock/Close");
        if (game->see("RateUs/BG")) game->tap("RateUs/Later");
        game->run(2);
        // The win popup offers one of two buttons, and either must lead to the level list.
        game->tap(game->see("WinPopup/Map") ? "WinPopup/Map" : "WinPopup/Continue");
        awaitScene("LevelsLayer");
    }

    void replayForAKey(int level) {
        const int before = keys();
        // A key comes only with the last of the required wins. If a level needs two, the first win
        // must leave the count at `before` and the second must raise it to `before + 1`.
        for (int wins = 1; wins <= keyAtStar(level); ++wins) {
            choose(level);
            start();
            ASSERT_NO_FATAL_FAILURE(winAndReturn());
            EXPECT_EQ(keys(), wins < keyAtStar(level) ? before : before + 1);
        }
        EXPECT_EQ(game->textOf("TopBar/Keys/Label"),
                  fmt::format("{}/{}", before + 1, lastLevel + 1));
    }

    // Needs the stove at upgrade 0, coins for its first price and one AutoServe in stock. Ends
    // inside the running level, where runOutOfLivesAndWaitForThem() takes over.
    void buyAStoveAndUseABooster(int level) {
        const int coins = prefs().getInt(Keys::coinsCount);
        choose(level);
        press("LevelPopup/Upgrade");
        press("Tiles/MB");
        press("ItemInfo/Upgrade");
        press("KitchenUpgrades/Header/Close");
        // Compared before the level starts, so that nothing earned in play can mix with the price.
        EXPECT_EQ(prefs().getInt(Keys::coinsCount), coins - stovePrice());
        press("AutoServe/Select");
        start();
        EXPECT_TRUE(game->see("Stove4_1"));
        EXPECT_FALSE(game->see("Stove4_2"));
        EXPECT_TRUE(MainGameController::Instance->AutoServe);
        EXPECT_EQ(prefs().getInt(Keys::booster(Booster::AutoServe)), 0);
    }
    static int stovePrice() {
        return GameData::restaurant(bakery).kitchenUpgrades.find(ItemCode::MB)->upgradePrices[0];
    }

    /// From a running level.
    void runOutOfLivesAndWaitForThem(int level) {
        // Leaving a running level costs one life. With a maximum of five, the label would have to
        // read 4, 3, 2, 1 and 0.
        for (int left = GameData::maxLives - 1; left >= 0; --left) {
            game->tap("Pause");
            game->tap("PausePopup/Leave");
            game->tap("LooseLifePopup/Leave");
            awaitScene("LevelsLayer");
            EXPECT_EQ(game->textOf("Lives/Count"), std::to_string(left));
            choose(level);
            // With no lives left, choosing the level brings up the offer to buy some, so there is
            // nothing to start.
            if (left > 0) start();
        }
        EXPECT_TRUE(game->canTap("NoLifePopup/BuyLives"));
        // Two refill periods away must restore exactly two lives from zero.
        comeBack(2 * LIFESAddCounter::TotalTimeForRestLife);
        EXPECT_EQ(game->textOf("Lives/Count"), "2");
    }

    void openTheSecondRestaurant() {
        choose(lastLevel);
        start();
        ASSERT_NO_FATAL_FAILURE(winAndReturn());
        EXPECT_EQ(game->textOf("KeysPopup/Title"), "New Restaurant!");
        game->tap("KeysPopup/Main");
        game->run(3);
        choose(0);
        // start() waits for the hamburger scene, so the new restaurant's first level is entered by
        // hand.
        game->tap("LevelPopup/Start");
        awaitScene("1-Taco-Restaurant");
    }
};

TEST_F(BetweenLevelsTest, FromTheTitleToTheSecondRestaurantAndASharedRecipe) {
    launch({.saved = {{"CanShowChallengeTut", "false"}, {"AutoServe", 1}}});
    // Finds the first level whose key takes at least two wins, so that the replay also covers a
    // win that brings no key.
    int replayed = 0;
    while (keyAtStar(replayed) < 2) ++replayed;
    writeProgress({.level = replayed});
    comeBack();
    ASSERT_NO_FATAL_FAILURE(replayForAKey(replayed));

    writeProgress({.level = lastLevel});
    prefs().setInt(Keys::kitchenUpgrade(ItemCode::MB, 0), 0);
    prefs().increment(Keys::coinsCount, stovePrice());
    comeBack();
    buyAStoveAndUseABooster(lastLevel);
    runOutOfLivesAndWaitForThem(lastLevel);

    // One win short of the last key: if it takes three, the tier is 2 and a single win opens the
    // next restaurant.
    writeProgress({.level = lastLevel, .tier = keyAtStar(lastLevel) - 1});
    comeBack();
    ASSERT_NO_FATAL_FAILURE(openTheSecondRestaurant());

    comeBack(0, "Land/Cakeflix");
    press("LevelList/Close");
    EXPECT_TRUE(game->see("Recipes/Marker"));
    press("RightButtons/Recipes");
    game->tap("RecipeList/Share");
    game->run(2);
    EXPECT_EQ(game->opener.files, std::vector{platform().files.pathOf(TakeScreenshot::fileName)});
}

} // namespace
} // namespace skillet
