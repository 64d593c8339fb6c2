/*
 * Buys, runs short and watches videos in the shop, both inside a level and on the map. The two
 * set-up helpers bring the game to either place with a known state, and the tests then follow the
 * popups from one to the next. Besides the balances they check the time scale, because a level
 * must stand still while a popup or the shop covers it.
 */
#include "core/SharedPreferences.h"
#include "harness/Progress.h"
#include "level/MainGameController.h"
#include "services/ads/AdsHandler.h"
#include "services/shop/BuyCoinsPop.h"
#include "support/GameTest.h"

namespace skillet {
namespace {

class ShopTest : public GameTest {
protected:
    void playLevelWith(int gemCount) {
        enterLevel(launch(), {.restaurant = 6, .level = 4});
        // Set after the level has been entered, so the balance is exact whatever the launch left
        // there.
        prefs().setInt(SharedPreferences::diamondsCount, gemCount);
        game->run(1);
    }
    void visitMap() {
        launch();
        writeProgress({.restaurant = 6, .level = 4});
        // Otherwise the popups of a new day could cover the buttons under test. The level list
        // opens with the map and is closed for the same reason.
        prefs().setInt(SharedPreferences::newday, 0);
        game->openScene("LevelsLayer");
        game->tap("LevelList/Close");
    }
    void watchVideo() {
        // The video is over once the waiting spinner has gone. A failed ASSERT leaves only this
        // helper, so the calling test goes on.
        ASSERT_TRUE(game->runUntil([&] { return !game->see("Waiting/Spinner"); }));
    }
    static int gems() { return prefs().getInt(SharedPreferences::diamondsCount); }
};

TEST_F(ShopTest, SellsAPackAtItsPriceAndSendsAPlayerWhoIsShortToTheGems) {
    // 239 gems pay for one pack at 120 and leave 119, one too few for a second.
    playLevelWith(239);
    prefs().setInt(SharedPreferences::booster(Booster::BurnProof), 1);
    MainGameController::Instance->OpenStore();
    game->tap("Pack0/Buy");
    EXPECT_EQ(game->textOf("Pack0/Buy/Label"), "120");
    EXPECT_EQ(game->textOf("Pack0/Amount/Count"), "4");
    EXPECT_EQ(game->textOf("GemBalance/Label"), "119");

    game->tap("Pack0/Buy");
    EXPECT_EQ(gems(), 119);
    // One booster was there before and the pack adds three. The refused purchase changes neither
    // this count nor the gems.
    EXPECT_EQ(prefs().getInt(SharedPreferences::booster(Booster::BurnProof)), 4);
    game->run(1);
    EXPECT_TRUE(game->showsText("You Don't have Enough Gems."));
    game->tap("NotEnough/OK");
    game->tap("Store/FreeGems/Watch");
    watchVideo();
    // The free video adds 5 to the 119 that were left.
    EXPECT_EQ(gems(), 124);
    EXPECT_TRUE(game->runUntil([&] { return game->canTap("DoubleReward/Watch"); }, 1));
}

TEST_F(ShopTest, FreeCoinsArePaidAlsoOverAPopupThatPaysItsOwnVideos) {
    playLevelWith(0);
    const int before = prefs().getInt(SharedPreferences::coinsCount);
    AdsHandler::Instance->R = true;
    MainGameController::Instance->OpenStore();
    game->tap("Store/CoinsTab");
    game->tap("Store/FreeCoins/Watch");
    game->tap("FreeCoinsPopup/Watch");
    watchVideo();
    EXPECT_EQ(prefs().getInt(SharedPreferences::coinsCount), before + 50);
    EXPECT_TRUE(AdsHandler::Instance->R);
    // The free coins popup has closed by itself, so the shop beneath it can be tapped again.
    EXPECT_TRUE(game->canTap("Store/GemsTab"));
}

TEST_F(ShopTest, ALackOfBoostersStopsTheLevelUntilThePopupAndTheShopHaveClosed) {
    playLevelWith(0);
    BuyCoinsPop::open(BuyCoinsPop::lacksBoosters, MainGameController::Instance->canvas);
    // The level stops as soon as the popup opens, without a frame having to pass.
    EXPECT_EQ(Time::scale(), 0);
    game->tap("NotEnough/Close");
    game->run(1);
    EXPECT_EQ(Time::scale(), 1);

    BuyCoinsPop::open(BuyCoinsPop::lacksBoosters, MainGameController::Instance->canvas);
    game->tap("NotEnough/OK");
    game->run(2);
    EXPECT_TRUE(game->canTap("Pack3/Buy"));
    // The popup has handed over to the shop, and time must not start again in between.
    EXPECT_EQ(Time::scale(), 0);
    game->tap("Store/BG/Close");
    game->run(1);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FALSE(Scene::find("Store(copy)"));
}

TEST_F(ShopTest, TheGemsPopupOfALevelClosesAfterItsVideoOrLeadsToTheShop) {
    playLevelWith(0);
    game->tap("TopBar/Pause");
    game->tap("PausePopup/Gems");
    game->tap("BuyGems/Watch");
    watchVideo();
    EXPECT_EQ(gems(), 5);
    // Dismissing the offer to double also closes the gems popup, which leaves the pause popup free
    // for the next tap.
    game->tap("DoubleReward/Close");
    EXPECT_TRUE(game->runUntil([&] { return !game->see("BuyGems/Watch"); }, 1));

    game->tap("PausePopup/Gems");
    game->tap("BuyGems/Shop");
    EXPECT_TRUE(game->runUntil([&] { return game->canTap("Store/FreeGems/Watch"); }, 2));
    // The way from the pause popup to the shop keeps the level stopped as well.
    EXPECT_EQ(Time::scale(), 0);
}

TEST_F(ShopTest, TheMapsShopOpensAgainForAPlayerWhoIsShortOfCoins) {
    visitMap();
    game->tap("RightButtons/Shop");
    game->tap("Store/GuideTab");
    game->tap("Store/BG/Close");
    game->run(1);
    EXPECT_FALSE(game->see("Store/GuideTab"));

    BuyCoinsPop::open(BuyCoinsPop::lacksCoins, Scene::find("Canvas"));
    game->tap("NotEnough/OK");
    // The shop was closed on its guide tab, yet it comes back with the free coins on view, which a
    // player short of coins needs.
    EXPECT_TRUE(game->runUntil([&] { return game->canTap("Store/Gems/FreeCoins/Watch"); }, 2));
}

TEST_F(ShopTest, TheMapsFreeGemsButtonOffersAVideoUnlessAReturnerRewardWaits) {
    visitMap();
    const int before = gems();
    game->tap("RightButtons/FreeGems");
    game->tap("FreeGemsOffer/Watch");
    watchVideo();
    EXPECT_EQ(gems(), before + 5);
    game->tap("DoubleReward/Close");

    // With this flag set the same button leads to the returner's reward instead of a video.
    prefs().setFlag(SharedPreferences::CanGiveReturnerReward);
    game->tap("RightButtons/FreeGems");
    EXPECT_TRUE(Scene::find("ReturnerRewardPopup")->isActiveInScene());
}

} // namespace
} // namespace skillet
