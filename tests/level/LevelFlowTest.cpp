/*
 * Follows a level from its start through customers, clock, pause and conditions to its result. The
 * tests start a level with chosen preferences, then either let game time run or set the shared
 * state of MainGameController and TargetHandler directly, and wait for the popup or scene that
 * should follow. Much of this state is static, so a value for one level has to be set after play
 * has started it. Several tests set gameIsFinished by hand to reach the moment between the end of
 * a level and its result.
 */
#include "core/GameData.h"
#include "core/SharedPreferences.h"
#include "frontend/lives/InitScript.h"
#include "frontend/lives/LooseLife.h"
#include "level/PauseManager.h"
#include "level/hud/ShowBurnMsg.h"
#include "support/LevelTest.h"

#include <set>

namespace skillet {
namespace {

using LevelFlowTest = LevelTest;

// Opening the scene again under its own name reloads the level with the upgrade that was bought in
// between. Going from upgrade 0 to 2 raises the capacity at index 2 from 2 to 4 and shortens the
// preparation time, while index 0 stays at no capacity.
TEST_F(LevelFlowTest, CapacitiesAndTimesFollowUpgradesBoughtAfterGeneration) {
    play(coinsFromCustomers, {{"KitchenUpgradeMB0", 0}});
    EXPECT_EQ(MainGameController::mainIngredientsInfo[2].MaxCount, 2);
    const float slow = GameData::MainPreprTime;

    prefs().setInt(SharedPreferences::kitchenUpgrade(ItemCode::MB, 0), 2);
    game->openScene(std::string(Scene::name()));
    EXPECT_EQ(MainGameController::mainIngredientsInfo[2].MaxCount, 4);
    EXPECT_EQ(MainGameController::mainIngredientsInfo[0].MaxCount, 0);
    EXPECT_LT(GameData::MainPreprTime, slow);
}

// An unfinished restaurant tutorial alone leaves the stock of 7 as it was. It takes
// DirectedGamePlay at false to reset the stock to 1, and that level also hides the pause button.
TEST_F(LevelFlowTest, OnlyANewPlayerHasTheExtraCustomersStockReset) {
    play({6, 0}, {{"CustomerCount", 7}, {"isResTutorialCompleted6", "false"}});
    EXPECT_EQ(prefs().getInt(SharedPreferences::booster(Booster::ExtraCustomers)), 7);
    EXPECT_TRUE(game->canTap("TopBar/Pause"));

    play({6, 0}, {{"CustomerCount", 7}, {"DirectedGamePlay", "false"}, {"FirstLevelCounter", 2}});
    EXPECT_EQ(prefs().getInt(SharedPreferences::booster(Booster::ExtraCustomers)), 1);
    EXPECT_FALSE(game->see("TopBar/Pause"));
}

TEST_F(LevelFlowTest, TheSecondTrackClosesEachCycleOfNineStarts) {
    // Eight starts are already counted, so this is the ninth: it plays the second track and wraps
    // the count to 0. The fallback of -1 tells a saved zero from a missing key.
    play(coinsFromCustomers, {{"soundCounter0", 8}});
    game->run(1);
    EXPECT_EQ(game->audio.timesPlayed("bakers_table_2"), 1);
    EXPECT_EQ(prefs().getInt(SharedPreferences::soundCounter.at(0), -1), 0);
}

TEST_F(LevelFlowTest, CustomersFillFourSeatsAndNoMoreAndAnIdlePlayerLoses) {
    play(coinsFromCustomers);
    game->run(28);
    // A set drops duplicates, so a size of four also proves that no two customers share a seat.
    // Customer numbers start at zero, which makes 3 the number of the fourth.
    std::set<int> seats;
    for (const auto& customer : CustomerController::present()) seats.insert(customer->mySeat);
    EXPECT_EQ(seats.size(), 4U);
    EXPECT_EQ(level().currentCustomerID, 3);

    ASSERT_TRUE(game->runUntil([] { return level().endGamePopup != nullptr; }, 200));
    EXPECT_EQ(game->textOf("TopBar/Customers/Label"), "0");
}

TEST_F(LevelFlowTest, TheClockTicksOnceAndStopsAtOneSecondToOfferMoreTime) {
    play(coinsInTime);
    EXPECT_EQ(game->textOf("Clock/Label"), std::to_string(GameData::limit));
    // With the target unmet, the clock holds at 1 instead of reaching 0 for as long as the offer
    // is open, and the level does not count as finished.
    ASSERT_TRUE(game->runUntil([] { return level().addTimePopup->isActive(); }, 100));
    game->run(3);
    EXPECT_EQ(game->textOf("Clock/Label"), "1");
    EXPECT_EQ(level().object()->childCount(), 1);
    EXPECT_FALSE(MainGameController::gameIsFinished);
}

TEST_F(LevelFlowTest, ATutorialsPauseHoldsTheClockAndGrantsFifteenSeconds) {
    play(coinsInTime);
    game->run(0.5f);
    // The five seconds under the tutorial's pause must not be taken off the clock. Once the pause
    // ends, the label shows the starting limit plus 15.
    level().PauseTimeDuringTutorial();
    game->run(5);
    MainGameController::StopTimeAndPatience(false);
    game->step();
    EXPECT_EQ(game->textOf("Clock/Label"), std::to_string(GameData::limit + 15));
}

TEST_F(LevelFlowTest, AMetTargetLetsTheClockRunOutWhileCustomersWait) {
    play(coinsInTime);
    awaitSeatedCustomer();
    // The met target is what lets the clock pass 1 and reach 0 here. No offer of more time gets in
    // the way, although a customer is still waiting.
    meetTarget();
    ASSERT_TRUE(game->runUntil([] { return MainGameController::gameIsFinished; }, 100));
    EXPECT_EQ(game->textOf("Clock/Label"), "0");
    EXPECT_EQ(game->textOf("Target/Label"), fmt::format("{0}/{0}", TargetHandler::coins));
    EXPECT_TRUE(game->runUntil([] { return level().gameWinPopup != nullptr; }));
}

TEST_F(LevelFlowTest, CustomersStillSeatedWhenTheClockRunsOutLeaveWithoutLikesOrLosses) {
    play(coinsInTime, {{"isUnlimitedLifeActive", "true"}});
    // With this much patience nobody leaves out of anger before the clock ends, so a lost customer
    // in the counts below could come only from the end of the level. Setting nlc to 0 forbids
    // losses, which would make such a mistake open the save message as well.
    GameData::customerPatience = 1000;
    TargetHandler::nlc = 0;
    game->run(20);
    const std::vector<Ref<CustomerController>> seated = CustomerController::present();
    ASSERT_GE(seated.size(), 2U);
    meetTarget();
    // Likes and remaining customers are noted before the clock runs out, because the departure at
    // the end must change neither.
    const int likes = prefs().getInt(SharedPreferences::LikesFromCustomers);
    const int toCome = prefs().getInt(SharedPreferences::NoOfRemainingCustomers);
    ASSERT_TRUE(game->runUntil([] { return MainGameController::gameIsFinished; }, 200));
    EXPECT_EQ(game->textOf("Clock/Label"), "0");

    ASSERT_TRUE(game->runUntil([] { return level().gameWinPopup != nullptr; }));
    EXPECT_TRUE(game->runUntil([] { return CustomerController::present().empty(); }, 10));
    // The references taken earlier keep these customers reachable after present() no longer lists
    // them.
    for (const auto& customer : seated) EXPECT_FALSE(customer->isOnSeat);
    EXPECT_FALSE(level().saveMessage->isActive());
    EXPECT_EQ(prefs().getInt(SharedPreferences::LikesFromCustomers), likes);
    EXPECT_EQ(prefs().getInt(SharedPreferences::NoOfRemainingCustomers), toCome);
    EXPECT_EQ(prefs().getInt(SharedPreferences::AC_LossCust), 0);
    EXPECT_EQ(prefs().getInt(SharedPreferences::C_LossCustomer), 0);
}

TEST_F(LevelFlowTest, ABrokenConditionOpensTheSaveMessageOnlyWhileTheLevelRuns) {
    play(noTrashing);
    prefs().setInt(SharedPreferences::TrashedDishes, 1);
    game->step(2);
    EXPECT_TRUE(level().saveMessage->isActive());
    EXPECT_EQ(Time::scale(), 0);

    play(noBurning);
    const Ref<SceneObject> stove = Scene::find("Counter");
    ShowBurnMsg::Instance->ShowMessage(*stove);
    EXPECT_TRUE(level().saveMessage->isActive());
    EXPECT_EQ(ShowBurnMsg::Instance->burnBlack->worldPosition(), stove->worldPosition());

    // The message is hidden first, so that the checks below show whether the second call opened it
    // again. After the end of the level, the same call must do nothing.
    ShowBurnMsg::Instance->HideBurnMessage();
    MainGameController::gameIsFinished = true;
    ShowBurnMsg::Instance->ShowMessage(*stove);
    EXPECT_FALSE(level().saveMessage->isActive());
    EXPECT_FALSE(ShowBurnMsg::Instance->burnBlack->isActive());
}

TEST_F(LevelFlowTest, PausingHoldsAndMutesTheLevelUntilThePanelHasClosed) {
    play(coinsInTime);
    game->tap("TopBar/Pause");
    // The label is read after the pause has begun. It must be unchanged five seconds later and
    // differ two seconds after resuming.
    const std::string clock = game->textOf("Clock/Label");
    game->run(5);
    EXPECT_EQ(game->textOf("Clock/Label"), clock);
    EXPECT_EQ(MasterVolume::get(), 0);
    EXPECT_EQ(prefs().getInt(SharedPreferences::C_PauseCount), 1);

    game->tap("PausePopup/Resume");
    game->run(2);
    EXPECT_NE(game->textOf("Clock/Label"), clock);
    EXPECT_EQ(MasterVolume::get(), 1);
}

TEST_F(LevelFlowTest, APauseInTheLevelsLastFrameCannotCostASecondLife) {
    play(coinsInTime);
    const int lives = InitScript::GetLife();
    // The pause and the end of the level happen with no step between them, so the panel for
    // leaving is open in a level that has already finished. The lost level and the confirmed exit
    // may take one life between them.
    PauseManager::Instance->PauseGame();
    MainGameController::gameIsFinished = true;
    game->tap("PausePopup/Leave");
    game->run(1);
    Scene::findComponent<LooseLife>()->OKButtonPressed();
    ASSERT_TRUE(game->runUntilScene("LevelsLayer"));
    EXPECT_EQ(InitScript::GetLife(), lives - 1);
}

TEST_F(LevelFlowTest, ALevelThatHasEndedCannotBePaused) {
    play(coinsInTime);
    // The tap comes after the level has ended. If it still paused the game, the end popup would be
    // held back and the wait would fail.
    MainGameController::gameIsFinished = true;
    game->tap("TopBar/Pause");
    EXPECT_TRUE(game->runUntil([] { return level().endGamePopup != nullptr; }));
}

TEST_F(LevelFlowTest, ResumingAtTheBurnProofLevelNeedsNoTutorial) {
    play({1, 20}, {{"isPauseTutCompleted", "false"}});
    game->tap("TopBar/Pause");
    game->tap("PausePopup/Resume");
    game->run(1);
    EXPECT_TRUE(prefs().isSet(SharedPreferences::isPauseTutCompleted));
}

TEST_F(LevelFlowTest, ALevelThatWasLeftOpensNothingBehindTheLoadingScreen) {
    play(coinsInTime,
         {{"isUnlimitedLifeActive", "true"}, {"TimeTillLifeActive", "2026-03-03 10:00:00"}});
    // The limit counts from the loading of the scene, so the clock would run out at 1.3 seconds,
    // about when the player is leaving. Time scale and volume must be back at 1 on the map, since
    // the pause had changed both.
    MainGameController::Limit = 1.3f;
    game->tap("TopBar/Pause");
    game->tap("PausePopup/Leave");
    ASSERT_TRUE(game->runUntilScene("LevelsLayer", 5));
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_EQ(MasterVolume::get(), 1);
}

} // namespace
} // namespace skillet
