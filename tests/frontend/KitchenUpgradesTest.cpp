/*
 * Buys kitchen upgrades on the map and from the popups around a level, and compares the saved
 * upgrade levels and balances with the price list. The map cases start from openAt, which saves
 * progress and balance, clears the upgrades and opens the panel; buy then goes through a tile and
 * its item window. The cases inside a kitchen use LevelTest instead and reach the same panel from
 * the popup after a win or a loss. Saved preferences are the state that links the steps, so a test
 * may change them behind an open window.
 */
#include "core/GameData.h"
#include "core/SharedPreferences.h"
#include "engine/ui/Button.h"
#include "frontend/map/ResSceneControler.h"
#include "frontend/upgrades/KitchenUpgradeController.h"
#include "frontend/upgrades/UpgradePayment.h"
#include "harness/Progress.h"
#include "support/GameTest.h"
#include "support/LevelTest.h"

namespace skillet {
namespace {

using Keys = SharedPreferences;

class KitchenUpgradesTest : public GameTest {
protected:
    /// On the map, with nothing bought yet.
    void openAt(LevelChoice reached, int coins, int gems = 0) {
        launch({.saved = {{"coinsCount", coins}, {"diamondsCount", gems}}});
        // Progress and upgrades are written before the scene opens, so the map and the panel start
        // from them. The final reopen comes after the choice of restaurant, so that the panel is
        // built for that one.
        writeProgress(reached);
        setEveryUpgrade(GameData::positionOf(reached.restaurant), 0);
        game->openScene("LevelsLayer");
        game->step();
        ResSceneControler::chooseRestaurant(reached.restaurant);
        reopen();
        game->run(1);
    }
    // Switching the panel off and on makes it take up progress saved since it was last shown; call
    // this after writeProgress and before looking at tiles.
    static void reopen() {
        Scene::find("KitchenUpgrades")->setActive(false);
        Scene::find("KitchenUpgrades")->setActive(true);
    }
    static void setEveryUpgrade(int position, int level) {
        for (const auto* item : GameData::restaurantAt(position).kitchenUpgrades.forSale()) {
            prefs().setInt(Keys::kitchenUpgrade(item->itemmNameInCode, position), level);
        }
    }
    void buy(const std::string& code) {
        game->tap("Tiles/" + code);
        game->tap("ItemInfo/Upgrade");
    }
    // Takes 0 for the first upgrade and 1 for the second, of item MB in the first restaurant; at()
    // throws for an index past the list.
    static int price(int upgrade) {
        return GameData::restaurantAt(0)
            .kitchenUpgrades.find(ItemCode::MB)
            ->upgradePrices.at(upgrade);
    }
    // The marker hangs under the tile it recommends, so its parent's name is the item code. An
    // inactive marker gives an empty string, which means no recommendation.
    static std::string recommended() {
        const Ref<SceneObject> marker = Scene::find("Recommended");
        return marker->isActive() ? marker->parent()->name : "";
    }
};

TEST(UpgradePaymentTest, GemsMakeUpForMissingCoins) {
    // Each row holds coins owned, coins charged and gems charged for a price of 100. When gems
    // have to help, 9 coins stay with the player: 50 owned pays 41, and the other 59 cost 11 gems
    // at five coins each, rounded down. With 21 owned no coins are taken and 20 gems pay for
    // everything.
    for (const auto& [owned, coins, gems] :
         {std::array{150, 100, 0}, {100, 100, 0}, {50, 41, 11}, {22, 13, 17}, {21, 0, 20}}) {
        EXPECT_EQ(UpgradePayment::of(100, owned).CoinsToMinus, coins) << owned;
        EXPECT_EQ(UpgradePayment::of(100, owned).GemsToMinus, gems) << owned;
    }
}

TEST_F(KitchenUpgradesTest, AnItemIsBoughtTwiceAndNeverChargedAgain) {
    openAt({.level = 3}, 5000);
    EXPECT_EQ(recommended(), "MB");
    buy("MB");
    // Fires the button's callback without a tap, so it runs even where a tap would be refused. The
    // level must stay at 1, and after the second purchase at 2, the highest.
    Scene::find("ItemInfo/BG/Upgrade")->get<Button>()->onClick();
    EXPECT_EQ(prefs().getInt(SharedPreferences::kitchenUpgrade(ItemCode::MB, 0)), 1);
    EXPECT_EQ(recommended(), "MP");

    buy("MB");
    game->tap("Tiles/MB");
    game->run(0.5f);
    EXPECT_TRUE(game->showsText("fully upgraded"));
    Scene::find("ItemInfo/BG/Upgrade")->get<Button>()->onClick();
    EXPECT_EQ(prefs().getInt(SharedPreferences::kitchenUpgrade(ItemCode::MB, 0)), 2);
    EXPECT_EQ(prefs().getInt(Keys::coinsCount), 5000 - price(0) - price(1));
}

TEST_F(KitchenUpgradesTest, AnOfferFollowsTheBalanceAndNeverOverdrawsIt) {
    openAt({.level = 3}, 5000);
    game->tap("Tiles/MB");
    // The balance drops while the item window is already open, so the purchase has to read the
    // coins again and not rely on what it saw when it opened.
    prefs().setInt(Keys::coinsCount, 30);
    game->tap("ItemInfo/Upgrade");
    EXPECT_EQ(prefs().getInt(SharedPreferences::kitchenUpgrade(ItemCode::MB, 0)), 0);
    EXPECT_EQ(prefs().getInt(Keys::coinsCount), 30);
    game->tap("NotEnough/Close");

    // Grants exactly the gems that the mixed payment asks for at 30 coins. The purchase then takes
    // 21 coins and all the gems, which leaves 9 and 0.
    prefs().setInt(Keys::diamondsCount, UpgradePayment::of(price(0), 30).GemsToMinus);
    game->tap("ItemInfo/Upgrade");
    EXPECT_EQ(prefs().getInt(SharedPreferences::kitchenUpgrade(ItemCode::MB, 0)), 1);
    EXPECT_EQ(prefs().getInt(Keys::coinsCount), 9);
    EXPECT_EQ(prefs().getInt(Keys::diamondsCount), 0);
}

TEST_F(KitchenUpgradesTest, ALockedTileSellsNothingAndLosesItsCoverWithOneAnimation) {
    openAt({.level = 3}, 5000);
    game->tap("Tiles/MD4");
    game->run(0.5f);
    EXPECT_FALSE(game->canTap("ItemInfo/Upgrade"));
    game->tap("ItemInfo/Close");

    writeProgress({.level = 12});
    // Zero marks the unlocking of this tile as not yet shown. The next opening therefore starts
    // with the cover on and animates it away, and the one after that starts without it.
    prefs().setInt(SharedPreferences::upgradeShown.at(ItemCode::MD4, 0), 0);
    reopen();
    EXPECT_TRUE(Scene::find("Tiles/MD4/Cover")->isActive());
    game->run(1);
    EXPECT_TRUE(game->see("Tiles/MD4/Picture"));
    reopen();
    EXPECT_FALSE(Scene::find("Tiles/MD4/Cover")->isActive());
}

TEST_F(KitchenUpgradesTest, EveryRestaurantCountsItsOwnLevelsAndShowsAllThatItSells) {
    for (int position = 0; position < GameData::restaurantPositions; ++position) {
        const int restaurant = GameData::restaurantUnlockOrder.at(position);
        const int levels = GameData::LevelsInRestaurants.at(position);
        openAt({restaurant, 0}, 0);
        // The count is one above the saved level index: 0 gives 1, and levels - 1 gives levels.
        // The restaurant at position 0 is the exception and stops at 14.
        EXPECT_EQ(KitchenUpgradeController::instance->highestUnlockedLevel, 1) << restaurant;
        writeProgress({restaurant, levels - 1});
        reopen();
        EXPECT_EQ(KitchenUpgradeController::instance->highestUnlockedLevel,
                  position == 0 ? 14 : levels);
        for (const auto* item : GameData::restaurantAt(position).kitchenUpgrades.forSale()) {
            EXPECT_TRUE(game->canTap("Tiles/" + std::string(nameOf(item->itemmNameInCode))))
                << item->itemName;
        }
    }
}

using UpgradesInAKitchenTest = LevelTest;

TEST_F(UpgradesInAKitchenTest, ThePopupOfTheNextLevelSellsAndComesBack) {
    // The trailing 1 in the preference name is the restaurant's position, the same one that
    // kitchenUpgrade receives below.
    play({.restaurant = 1, .level = 3}, {{"coinsCount", 5000}, {"KitchenUpgradeMB1", 0}});
    win();
    game->run(2);
    if (game->see("RateUs/BG")) game->tap("RateUs/Later");
    game->tap("WinPopup/Continue");
    // The second pass works only if closing the panel has brought the level popup back with its
    // upgrade button.
    for (const int bought : {1, 2}) {
        game->tap("LevelPopup/Upgrade");
        game->tap("Tiles/MB");
        EXPECT_FALSE(game->canTap("LevelPopup/Start"));
        game->tap("ItemInfo/Upgrade");
        game->tap("KitchenUpgrades/Header/Close");
        EXPECT_EQ(prefs().getInt(SharedPreferences::kitchenUpgrade(ItemCode::MB, 1)), bought);
    }
    game->tap("LevelPopup/Start");
    EXPECT_TRUE(game->runUntil([] { return level().currentResLevel == 4; }));
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(UpgradesInAKitchenTest, TheShopOpensInFrontOfThemForAPlayerWhoIsShort) {
    play({6, 5}, {{"coinsCount", 0}, {"diamondsCount", 0}});
    finish();
    // The taps follow the windows as they stack up: item, shortage notice, store. Once the store
    // is closed, the item window must still be there to close.
    for (const char* button : {"GameOverPopup/Upgrade", "Tiles/M", "ItemInfo/Upgrade",
                               "NotEnough/OK", "Store/Close", "ItemInfo/Close"})
        game->tap(button);
}

TEST_F(KitchenUpgradesTest, OnlyTheLastPurchaseCompletesTheKitchen) {
    openAt({.level = 13}, 5000);
    // Has to follow openAt, which resets every upgrade to 0. With all others at 2, item MB needs
    // both purchases, and just the second one may raise the counters.
    setEveryUpgrade(0, 2);
    prefs().setInt(SharedPreferences::kitchenUpgrade(ItemCode::MB, 0), 0);
    buy("MB");
    EXPECT_EQ(prefs().getInt(Keys::AC_kitchenUp), 0);
    buy("MB");
    EXPECT_EQ(prefs().getInt(Keys::AC_kitchenUp), 1);
    EXPECT_EQ(prefs().getInt(SharedPreferences::C_KFullyUpgrade.at(6)), 1);
    EXPECT_EQ(recommended(), "");
}

} // namespace
} // namespace skillet
