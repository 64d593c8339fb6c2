/// The fixture for tests of the level controller, which reach a result without cooking.
#pragma once

#include "harness/Progress.h"
#include "level/MainGameController.h"
#include "level/TargetHandler.h"
#include "level/customers/CustomerController.h"
#include "support/GameTest.h"

namespace skillet {

class LevelTest : public GameTest {
protected:
    // Levels of the first restaurant.
    static constexpr LevelChoice coinsFromCustomers{6, 3};
    static constexpr LevelChoice coinsInTime{6, 4};
    static constexpr LevelChoice noBurning{6, 9};
    static constexpr LevelChoice keyAtSecondWin{6, 10};
    static constexpr LevelChoice noTrashing{6, 13};

    /// Launches the game and enters the level with these entries on top of the usual progress.
    void play(const LevelChoice& choice, const PreferenceEntries& entries = {});
    static MainGameController& level() { return *MainGameController::Instance; }
    static void meetTarget();
    /// Ends the level now, and waits for its result popup.
    void finish();
    void win();
    /// Waits until a customer sits.
    Ref<CustomerController> awaitSeatedCustomer();
};

} // namespace skillet
