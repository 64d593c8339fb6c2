/*
 * Starts a level with prepared progress, and forces its result by writing the counters and the
 * finished flag directly.
 */
#include "support/LevelTest.h"

#include "core/SharedPreferences.h"

namespace skillet {

void LevelTest::play(const LevelChoice& choice, const PreferenceEntries& entries) {
    launch();
    writeProgress(choice);
    // Planted after the progress, so that these entries win where both write the same key, and
    // before the level starts.
    plant(entries);
    startLevel(*game, choice);
}

void LevelTest::meetTarget() {
    MainGameController::totalMoneyMade = MainGameController::moneyMade = TargetHandler::coins;
    prefs().setInt(SharedPreferences::SoldDishes, TargetHandler::dishes);
    prefs().setInt(SharedPreferences::LikesFromCustomers, TargetHandler::likes);
}

void LevelTest::finish() {
    MainGameController::gameIsFinished = true;
    // A failed assertion leaves only this function, so win makes its own check of the popup
    // afterwards.
    ASSERT_TRUE(game->runUntil([] { return level().gameWinPopup || level().endGamePopup; }));
}

void LevelTest::win() {
    meetTarget();
    finish();
    ASSERT_TRUE(level().gameWinPopup);
}

Ref<CustomerController> LevelTest::awaitSeatedCustomer() {
    Ref<SceneObject> first;
    EXPECT_TRUE(game->runUntil([&] {
        first = Scene::findWithTag("customer");
        return first && first->get<CustomerController>()->isOnSeat;
    }));
    return first->get<CustomerController>();
}

} // namespace skillet
