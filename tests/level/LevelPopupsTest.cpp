/*
 * Taps through the popups that follow or interrupt a level: win, loss, more time, more customers,
 * second chance, and the recipe, rating and challenge panels that queue around them.
 * DiningTest::open gives a level with no condition and a target of 9999 coins, so a test can
 * decide the result itself through endLevel, runOutOfTime or burnADish. From there it taps buttons
 * and checks the balances, the time scale and the scene that comes next. The popups hold time
 * while they are open, so many checks concern when it stops and when it runs again.
 */
#include "DiningTest.h"
#include "core/GameTimeManager.h"
#include "core/SharedPreferences.h"
#include "frontend/levels/NewLevelPopup.h"
#include "frontend/lives/InitScript.h"
#include "frontend/map/ResSceneControler.h"
#include "frontend/recipes/RecipeSystem.h"
#include "level/delivery/Combo.h"
#include "level/hud/ShowBurnMsg.h"
#include "level/popups/GameOverPopup.h"
#include "level/popups/MapErrands.h"
#include "level/popups/WinPopup.h"
#include "services/challenges/ChallengeKinds.h"
#include "services/challenges/DailyChallengeSystem.h"
#include "tutorials/map/MapTips.h"

namespace skillet {
namespace {

using Keys = SharedPreferences;

class LevelPopupsTest : public DiningTest {
protected:
    // Money at the target wins and no money loses. Both values are set before a frame runs, and
    // the four seconds that follow give the result popup time to open and pay.
    void endLevel(bool won) {
        MainGameController::totalMoneyMade = won ? TargetHandler::coins : 0;
        MainGameController::gameIsFinished = true;
        game->run(4);
    }
    // Limit is measured in seconds since the scene loaded, not in seconds left. At 10 seconds into
    // the scene it becomes 11.5, and the run of 1.5 seconds reaches it.
    void runOutOfTime() {
        MainGameController::Instance->limitType = "time";
        MainGameController::Limit = Time::sinceSceneLoad() + 1.5f;
        game->run(1.5f);
    }
    void leaveUpgrades() {
        game->tap("KitchenUpgrades/Header/Close");
        game->run(1.5f);
    }
    // open leaves the burn condition unset, so it is switched on here with none allowed. The count
    // and the message are then set off directly, with no cooking involved.
    void burnADish() {
        TargetHandler::burn = 0;
        prefs().increment(Keys::BurnedDishes);
        ShowBurnMsg::Instance->ShowMessage(*Scene::find("Counter"));
    }
};

TEST_F(LevelPopupsTest, WinShowsItsRewardsAndLightsAStarForEachWin) {
    // The third number is the wins already on record, so this is the second win: two stars and two
    // gems. Levels count from zero, which makes level 6 "Level 7" in the title.
    open({}, {6, 6, 1});
    endLevel(true);
    EXPECT_EQ(game->textOf("WinPopup/Title"), "Level 7");
    EXPECT_EQ(game->textOf("WinPopup/Coins/Amount"), "9999");
    EXPECT_EQ(game->textOf("WinPopup/Gems/Amount"), "2");
    EXPECT_TRUE(game->see("Star2/Lit"));
    EXPECT_FALSE(game->see("Star3/Lit"));

    // The balance is read after the win has paid its two gems. Doubling shows 4 in the popup but
    // adds only the 2 that are missing.
    const int gems = prefs().getInt(Keys::diamondsCount);
    game->tap("WinPopup/DoubleGems");
    ASSERT_TRUE(game->runUntil([&] { return game->textOf("WinPopup/Gems/Amount") == "4"; }));
    game->run(2);
    EXPECT_EQ(prefs().getInt(Keys::diamondsCount), gems + 2);
    EXPECT_FALSE(game->canTap("WinPopup/DoubleGems"));
}

TEST_F(LevelPopupsTest, NextCrossesIntoTheNextRestaurantOnceAndReplayComesBack) {
    // The next restaurant opened at an earlier win, so this one leads on to it.
    open({}, {6, 14, 2});
    prefs().setInt(Keys::latestUnlockedRestaurant, 1);
    endLevel(true);
    // Two calls in a row act like a double tap and must advance once. From level 14 of restaurant
    // 6, overall number 14, the next is level 0 of restaurant 1, overall number 15. A second
    // advance would end on 16.
    WinPopup::instance->OnNextBtn();
    WinPopup::instance->OnNextBtn();
    EXPECT_EQ(
        std::tuple(ResSceneControler::resID, NewLevelPopup::resLevel, NewLevelPopup::levelNum),
        std::tuple(1, 0, 15));
    WinPopup::instance->ReplayPressed();
    EXPECT_EQ(
        std::tuple(ResSceneControler::resID, NewLevelPopup::resLevel, NewLevelPopup::levelNum),
        std::tuple(6, 14, 14));
}

TEST_F(LevelPopupsTest, OnlyTheMapFollowsAWinWhileSomethingWaitsThere) {
    open({}, {6, 5, 0});
    // These calls ask whether a win at that overall level should lead back to the map. Level 5 has
    // nothing waiting. Level 14 closes its restaurant, and too few keys are held to go on.
    EXPECT_FALSE(GetCanReturn(5));
    EXPECT_TRUE(GetCanReturn(14)) << "keys are missing";
    prefs().setInt(Keys::Keys, GameData::totalLevels);
    EXPECT_TRUE(GetCanReturn(GameData::totalLevels - 1));
    for (const BoosterTip& tip : boosterTips()) {
        // The flag is cleared for one tip at a time and set again after the check, so each result
        // comes from that tip alone. The level asked about is the one just before the tip's own.
        prefs().setFlag(Keys::TutLevelScreen[tip.id], false);
        EXPECT_TRUE(GetCanReturn(tip.globalLevel - 1)) << "the gift of tip " << tip.id;
        prefs().setFlag(Keys::TutLevelScreen[tip.id]);
    }
    // The finished game counts as waiting on the map until its popup has been shown, which is why
    // the second flag is set before the test goes on.
    prefs().setFlag(Keys::HasGameEnded);
    EXPECT_TRUE(GetCanReturn(5)) << "the last key came from a replay";
    prefs().setFlag(Keys::EndGamePopupDisplayed);

    // With this tip unseen again, the button still reads "Next" but leads to the map, and replay
    // is not offered.
    prefs().setFlag(Keys::TutLevelScreen[5], false);
    endLevel(true);
    EXPECT_EQ(game->textOf("WinPopup/Continue/Label"), "Next");
    EXPECT_FALSE(game->see("WinPopup/Replay"));
    game->tap("WinPopup/Continue");
    EXPECT_TRUE(game->runUntilScene("LevelsLayer"));
}

TEST_F(LevelPopupsTest, WinPaysTheAcceptedChallengeThatItCompleted) {
    open({}, {6, 6, 0});
    game->run(1);
    DailyChallengeSystem::instance->chalDay = 2;
    DailyChallengeSystem::instance->activeChal = {{ChallengeKind::GetLikes, "Likes", "", 5},
                                                  {ChallengeKind::ServeDrinks, "Drinks", "", 5},
                                                  {ChallengeKind::WinLevels, "Wins", "", 1}};
    // Two challenges are accepted, but a single win completes just the one for wins, so that is
    // the one to be claimed. The gems are read after the win has paid, which leaves the claim's 5
    // as the whole difference.
    ChallengeKind::withId(ChallengeKind::ServeDrinks).setAccepted(true);
    ChallengeKind::withId(ChallengeKind::WinLevels).setAccepted(true);
    endLevel(true);
    EXPECT_EQ(game->textOf("Challenge/Name"), "Wins");
    const int gems = prefs().getInt(Keys::diamondsCount);
    game->tap("ClaimPopup/Claim");
    game->run(1);
    EXPECT_EQ(prefs().getInt(Keys::diamondsCount), gems + 5);
    EXPECT_TRUE(prefs().isSet(SharedPreferences::ChalRewardCollected.at(2)));
}

TEST_F(LevelPopupsTest, WinOpensTheLeaderboardsAndTheUpgradesAndStartsTheNextLevel) {
    open({}, {6, 6, 0});
    GameTimeManager::instance->isGameCentreLoggedIn = true;
    endLevel(true);
    game->tap("WinPopup/Leaderboards");
    game->run(1);
    EXPECT_EQ(game->textOf("Records/Row/Name"), "Level 7");
    game->tap("Records/Close");

    game->tap("WinPopup/Continue");
    game->tap("Upgrade");
    leaveUpgrades();
    game->tap("Start");
    // The win popup disappears with its scene. Instance is read after that, so it belongs to the
    // new level 7 and not to the level 6 that was won.
    ASSERT_TRUE(game->runUntil([] { return !WinPopup::instance; }));
    EXPECT_EQ(MainGameController::Instance->currentLevelNum, 7);
}

TEST_F(LevelPopupsTest, OnlyTheFirstKeyIsExplained) {
    open({}, {6, 0, 0});
    endLevel(true);
    game->tap("WinPopup/KeyHint");
    EXPECT_FALSE(game->see("WinPopup/KeyHint"));

    open({}, {6, 1, 0});
    endLevel(true);
    EXPECT_FALSE(game->see("WinPopup/KeyHint"));
}

TEST_F(LevelPopupsTest, TheKeyThatCompletesARecipeAnnouncesIt) {
    open({}, {6, 6, 0});
    // The count is one short of a recipe, and the key from this win fills the gap.
    prefs().setInt(Keys::Keys, RecipeData::keysPerRecipe - 1);
    endLevel(true);
    EXPECT_EQ(game->textOf("WinPopup/Recipe"), "Congrats! New Recipe Unlocked.");
    game->tap("RecipeUnlock/Close");
    game->tap("WinPopup/Map");
    EXPECT_TRUE(game->runUntilScene("LevelsLayer"));
}

TEST_F(LevelPopupsTest, ARecipeAndTheRatingWaitTheirTurnBehindTheNextLevel) {
    open({}, {6, 6, 0});
    prefs().setInt(Keys::Keys, RecipeData::keysPerRecipe - 1);
    // open sets this flag, which keeps the rating away from the other tests. Clearing it lets the
    // rating compete with the recipe here.
    prefs().setFlag(Keys::RateUs, false);
    // endLevel is not used because its four seconds would let the recipe and the rating open
    // first. Tapping at once puts the next level's popup ahead of them, and once that closes the
    // rating comes before the recipe.
    MainGameController::totalMoneyMade = TargetHandler::coins;
    MainGameController::gameIsFinished = true;
    game->tap("WinPopup/Continue");
    game->run(4);
    ASSERT_TRUE(game->canTap("LevelPopup/Start"));

    game->tap("LevelPopup/Close");
    game->run(2);
    EXPECT_FALSE(game->see("RecipeUnlock/BG"));
    game->tap("RateUs/Later");
    game->tap("RecipeUnlock/Close");
}

TEST_F(LevelPopupsTest, ALossOffersVideosForCoinsAndGemsAndTheUpgrades) {
    open({});
    endLevel(false);
    for (const auto& [button, balance, reward] :
         {std::tuple{"GameOverPopup/Coins", Keys::coinsCount, 50},
          {"GameOverPopup/Gems", Keys::diamondsCount, 5}}) {
        const int before = prefs().getInt(balance);
        game->tap(button);
        game->tap("GameOverPopup/Watch");
        game->tap("DoubleReward/Close", 30);
        EXPECT_EQ(prefs().getInt(balance), before + reward) << button;
    }

    // The popup makes way for the upgrades and must return to exactly this place, even after a
    // second round that opens them through NewGameOver.
    const Vec2 place = game->see("GameOverPopup/BG")->rect.min;
    game->tap("GameOverPopup/Upgrade");
    leaveUpgrades();
    GameOverPopup::Instance->NewGameOver(2);
    leaveUpgrades();
    EXPECT_EQ(game->see("GameOverPopup/BG")->rect.min, place);
    GameOverPopup::Instance->NewGameOver(1);
    game->tap("Start");
}

TEST_F(LevelPopupsTest, TryingAgainNeedsALife) {
    open({});
    // Four lives go here and the loss itself takes one more, which leaves none for the replay.
    for (int life = 0; life < 4; ++life) InitScript::SpendLife(1);
    endLevel(false);
    game->tap("GameOverPopup/Replay");
    game->run(1);
    EXPECT_TRUE(game->see("NoLifePopup/BG"));
}

TEST_F(LevelPopupsTest, MoreTimeIsFreeOnceThenCostsABoosterAndDecliningLoses) {
    open({});
    runOutOfTime();
    EXPECT_FALSE(game->see("AddTime-Popup/Video"));
    // The limit is read while the offer is open, so the difference of 30 is the free grant alone.
    const float limit = MainGameController::Limit;
    game->tap("AddTime-Popup/Free");
    game->run(1);
    EXPECT_FLOAT_EQ(MainGameController::Limit, limit + 30);
    EXPECT_EQ(MasterVolume::get(), 1);

    // The free grant is used up, so the second offer takes a booster. The button locks at once,
    // and the stock falls from 2 to 1 and no further. The third offer is declined and the level is
    // lost.
    prefs().setInt(Keys::booster(Booster::ExtraTime), 2);
    runOutOfTime();
    game->tap("AddTime-Popup/Booster");
    EXPECT_FALSE(game->canTap("AddTime-Popup/Booster"));
    game->run(1);
    EXPECT_EQ(prefs().getInt(Keys::booster(Booster::ExtraTime)), 1);

    runOutOfTime();
    game->tap("AddTime-Popup/Close");
    game->tap("GameOverPopup/Map");
    EXPECT_TRUE(game->runUntilScene("LevelsLayer"));
}

TEST_F(LevelPopupsTest, NoContinueIsOfferedToALevelThatTheRunningComboWins) {
    // open replaces the level halfway through this test, so the instance is looked up on every
    // use. A reference kept from the first level would dangle in the second.
    const auto level = []() -> MainGameController& { return *MainGameController::Instance; };
    const auto serveQuickly = [](int serves) {
        for (int serve = 0; serve < serves; ++serve) Scene::findComponent<Combo>()->CheckCombo();
    };
    // The wait ends at whichever comes first, the win or the offer. An offer that showed up before
    // the win therefore fails the second check.
    const auto awaitWinOr = [&](const Ref<SceneObject>& offer) {
        EXPECT_TRUE(game->runUntil([&] { return level().gameWinPopup || offer->isActive(); }, 20));
        EXPECT_TRUE(level().gameWinPopup);
    };

    // Time runs out while the series counts down.
    open({});
    // The money is five short, 9994 of 9999, and the bonus for the shortest series covers it.
    // Until that bonus is paid the target looks missed, which is the moment when an offer could
    // wrongly appear.
    MainGameController::totalMoneyMade = TargetHandler::coins - 5;
    serveQuickly(Combo::shortestSeries);
    runOutOfTime();
    awaitWinOr(level().addTimePopup);

    // No more customers come, and the restaurant is found empty while the series counts down.
    open({});
    level().limitType = "customers";
    // Customer numbers start at zero, so this marks the last one as already arrived.
    level().currentCustomerID = level().totalCustomers - 1;
    MainGameController::totalMoneyMade = TargetHandler::coins - 5;
    game->run(1.5f);
    serveQuickly(Combo::shortestSeries);
    game->run(2);
    serveQuickly(1);
    awaitWinOr(level().canvas->find("OutOfCustomers"));
}

TEST_F(LevelPopupsTest, ThreeMoreCustomersComeOnceInALevel) {
    open({}, {6, 7, 0});
    // Short patience makes the unserved customers leave quickly. The losses come to the listed
    // customers plus three, so the extra ones came a single time and the level then ended without
    // another offer.
    GameData::customerPatience = 2;
    const int listed = MainGameController::Instance->totalCustomers;
    game->tap("OutOfCustomers/Free", 200);
    ASSERT_TRUE(
        game->runUntil([] { return MainGameController::Instance->endGamePopup != nullptr; }, 60));
    EXPECT_EQ(prefs().getInt(Keys::AC_LossCust), listed + 3);
}

TEST_F(LevelPopupsTest, SecondChanceOpensTheShopWithoutStockAndResumesOnlyWhenClosed) {
    open({});
    // Without stock the tap opens the shop, and the button stays blocked until the shop closes.
    // With one in stock the same tap is accepted, but time stays stopped until the message has
    // closed. The burn is then taken back to 0, so the condition holds again.
    prefs().setInt(Keys::booster(Booster::SecondChance), 0);
    burnADish();
    game->tap("SaveMessage/Booster");
    game->run(1);
    EXPECT_FALSE(game->canTap("SaveMessage/Booster"));
    game->tap("Store/Close");
    prefs().setInt(Keys::booster(Booster::SecondChance), 1);
    game->tap("SaveMessage/Booster");
    EXPECT_EQ(Time::scale(), 0);
    game->run(0.6f);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FALSE(ShowBurnMsg::Instance->burnBlack->isActive());
    EXPECT_EQ(prefs().getInt(Keys::BurnedDishes), 0);

    burnADish();
    game->tap("SaveMessage/Close");
    game->run(3);
    EXPECT_TRUE(game->see("GameOverPopup/BG"));
}

TEST_F(LevelPopupsTest, AnOfferThatTheEndOfTheLevelWithdrawsLetsTheResultCome) {
    open({});
    // An offer is still open when the level ends. It has to close by itself, or it would keep the
    // result waiting. The second half repeats this with the offer of more customers.
    burnADish();
    endLevel(true);
    EXPECT_TRUE(WinPopup::instance);
    EXPECT_FALSE(ShowBurnMsg::Instance->burnBlack->isActive());

    open({});
    MainGameController::Instance->canvas->find("OutOfCustomers")->setActive(true);
    game->run(0.9f);
    endLevel(true);
    EXPECT_TRUE(WinPopup::instance);
}

TEST_F(LevelPopupsTest, TheSaveMessageHoldsTimeWhileAnotherOfferClosesBehindIt) {
    open({});
    MainGameController::Instance->canvas->find("OutOfCustomers")->setActive(true);
    game->tap("OutOfCustomers/Free");
    // The burn comes while the accepted offer is still closing. When that offer is gone it must
    // not restart time, because the save message still needs it stopped.
    burnADish();
    game->run(1);
    EXPECT_EQ(Time::scale(), 0);

    game->tap("SaveMessage/Video");
    EXPECT_TRUE(game->runUntil([] { return Time::scale() == 1; }));
    EXPECT_FALSE(MainGameController::gameIsFinished);
}

TEST_F(LevelPopupsTest, LosingACustomerWhereThatIsForbiddenStopsTheGame) {
    open({});
    // This has to follow open, which resets the condition to unset. With no losses allowed, the
    // first customer who runs out of patience stops the game.
    TargetHandler::nlc = 0;
    GameData::customerPatience = 2;
    ASSERT_TRUE(game->runUntil([&] { return game->showsText("No Customer Should Leave"); }));
    EXPECT_EQ(Time::scale(), 0);
}

} // namespace
} // namespace skillet
