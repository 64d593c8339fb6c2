/// The end of a level, from the bell to the result popup.
#include "core/GameData.h"
#include "core/GameTimeManager.h"
#include "core/SharedPreferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "frontend/lives/InitScript.h"
#include "frontend/widgets/PopupReferences.h"
#include "level/LeaderboardNames.h"
#include "level/MainGameController.h"
#include "level/delivery/Combo.h"
#include "level/popups/WinPopup.h"
#include "platform/GameServices.h"
#include "services/analytics/TrackAnalytics.h"

#include <cmath>

namespace skillet {
namespace {

using Keys = SharedPreferences;

// Turns a finished level into its rewards or its price. `processGameFinish` settles the combo,
// sends the customers off and pays out a win's coins; after a short wait it books the win or the
// loss and opens the matching popup. That order matters, because the popups draw on the result
// fields that the booking fills. Leaving early takes another path, through `SendLevelFinishEvent`,
// which puts the level out of play. The upgrade screen and the level's interface take turns
// through `OpenKitchenUpgrade` and `CrossClicked`.
constexpr float secondsBeforeDimming = 1.6f;
constexpr float secondsBeforeWinPopup = 0.2f;
constexpr float secondsBeforeRating = 1;
constexpr int keyImportanceTip = 8;
/// Until a later global level is open, nobody is asked for a rating.
constexpr int lastLevelWithoutRating = 2;

struct BoosterWin {
    Keys::Key chosen;
    Keys::Key counter;
};

constexpr BoosterWin boosterWins[] = {
    {Keys::isBurnResistSelected, Keys::AC_burnBWin},
    {Keys::isFastCookingSelected, Keys::AC_insCookWin},
    {Keys::isDoubleProfitSelected, Keys::AC_doubleBWin},
};

void SetCoinsGain() {
    prefs().increment(Keys::coinsCount, MainGameController::totalMoneyMade);
}

void BoosterWinAchivCheck() {
    // Has to run before `ResetAllBoosters`, which clears the flags read here.
    for (const auto& [chosen, counter] : boosterWins) {
        if (prefs().isSet(chosen)) prefs().increment(counter);
    }
    if (!MainGameController::didLossCustomer) prefs().increment(Keys::AC_nlcWin);
}

void ResetAllBoosters() {
    for (const Keys::Key& key :
         {Keys::isBurnResistSelected, Keys::isCandiesSelected, Keys::isCupCakeSelected,
          Keys::isFastCookingSelected, Keys::isDoubleProfitSelected, Keys::isAutoServeSelected})
        prefs().setFlag(key, false);
}

/// Counts this level as finished, and returns the count.
int SetGameOverCounter() {
    // Starting from 4 makes the first counted level number 5, which the usual interval of 5
    // divides, so a win there can already ask for a rating.
    constexpr int countAtFirst = 4;
    if (!prefs().find(Keys::GameOverCounter)) prefs().setInt(Keys::GameOverCounter, countAtFirst);
    return prefs().increment(Keys::GameOverCounter);
}

bool IsRateAllowed(int globalLevel, int finishedLevels) {
    constexpr int usualInterval = 5;
    const int interval = prefs().getInt(Keys::RateCounter, usualInterval);
    // An interval of 0 switches the question off, and testing for it first avoids a division by
    // zero.
    return globalLevel != 0 && interval != 0 && finishedLevels % interval == 0 &&
           !prefs().isSet(Keys::RateUs);
}

void showInterface(SceneObject& canvas, bool shown) {
    CanvasGroup& group = *canvas.get<CanvasGroup>();
    // The canvas itself stays active; it just turns invisible and stops taking taps.
    group.alpha = shown ? 1 : 0;
    group.blocksTaps = shown;
}

} // namespace

Routine MainGameController::processGameFinish() {
    prefs().setInt(Keys::TrashedDishes, 0);
    prefs().setInt(Keys::BurnedDishes, 0);
    prefs().setFlag(Keys::isgameOver);
    // The last series counts towards the target, as it does for the offers to continue.
    const bool won = isTargetAchievedCountingCombo();
    // The target was tested first because the pending bonus is paid here. Paying it now puts it
    // among the coins of `payWin`, and lets `isTargetAchieved` in the finish event agree with
    // `won`.
    if (combo) combo->settle();
    endTimedBoosters();
    DealWithCustomers();
    PlaySfx(Sound::TimeEndBell, object());
    SendLevelFinishEvent(false);
    if (won)
        payWin();
    else
        ShowReataurantClosedBoard();

    AWAIT(Wait::seconds(secondsBeforeDimming));
    blackScreen->setActive(true);
    restaurantClosedBoard->setActive(false);
    if (won) {
        submitScore();
        AWAIT(Wait::seconds(secondsBeforeWinPopup));
        // Sets the stars, gems and key before the popup is created.
        bookWin();
        PlaySfx(Sound::GameWin, object());
        gameWinPopup = Scene::instantiate(PopupReferences::instance->GameWinPopup, canvas);
    } else {
        bookLoss();
        PlaySfx(Sound::GameLose, object());
        endGamePopup = Scene::instantiate(PopupReferences::instance->EndGamePopup, canvas);
    }
    // Uses `moneyMade`, because after a loss `bookLoss` has just set `totalMoneyMade` to 0.
    prefs().increment(Keys::AC_ErndCoins, moneyMade);
    start(DoVntStuffAndAds(won));
    ResetAllBoosters();
}

void MainGameController::SendLevelFinishEvent(bool isQuiting) {
    constexpr float halfAHundredth = 0.005f;
    std::string_view result = isTargetAchieved() ? "win" : "lose";
    if (isQuiting) {
        result = "leave";
        // From now on `onUpdate` returns before the clock and the end tests, so leaving starts no
        // result.
        hasPlayerLeft = true;
        endTimedBoosters();
    }
    // The small addend lets 59.996 seconds count as 60, as they would when rounded to hundredths,
    // while 59.98 still counts as 59.
    TrackAnalytics::MetricaAnalyticsLevelInfo(
        false, level_number(), level_name, level_count, level_diff, result,
        static_cast<int>(std::floor(Time::sinceSceneLoad() + halfAHundredth)));
}

void MainGameController::payWin() const {
    SetCoinsGain();
    AnimSnow->setActive(true);
    BoosterWinAchivCheck();
    if (currentLevelNum == 0 && !prefs().isSet(Keys::FirstTimeOnLevelScreen)) {
        prefs().setFlag(Keys::canShowWelcomeMessage);
        prefs().setFlag(Keys::firstLevelWon);
    }
    if (currentLevelNum == 1 && !prefs().isSet(Keys::TutLevelScreen.at(keyImportanceTip)))
        prefs().setFlag(Keys::MedalImportanceTut);
}

void MainGameController::submitScore() const {
    const std::optional<LeaderboardNames> board = leaderboardOf(currentLevelNum);
    if (board && GameTimeManager::instance->isGameCentreLoggedIn)
        platform().gameServices.submitScore(static_cast<int>(*board), score);
    // Saved with or without a leaderboard, and replaced at the next win of this level, whether
    // that is faster or slower.
    prefs().setInt(Keys::levelTimeScore(currentLevelNum), static_cast<int>(score));
    prefs().setInt(Keys::LastWonLevel, currentLevelNum);
}

void MainGameController::bookLoss() {
    InitScript::SpendLife(1);
    // Without this flag the count of wins survives a loss.
    if (prefs().isSet(Keys::C_IsStackWins)) prefs().setInt(Keys::C_LevelWinCount, 0);
    totalMoneyMade = 0;
}

Routine MainGameController::DoVntStuffAndAds(bool won) {
    // Levels that stop here do not advance the counter either.
    if (hULNum <= lastLevelWithoutRating) co_return;
    const int finishedLevels = SetGameOverCounter();
    // Real seconds pass even while the game's time is stopped.
    AWAIT(Wait::realSeconds(secondsBeforeRating));
    if (won) {
        Rateus = IsRateAllowed(currentLevelNum, finishedLevels);
        if (Rateus) Log::error("RAtting is allowed");
        prefs().flush();
    }
    if (WinPopup::instance) WinPopup::instance->showRating();
}

void MainGameController::OpenKitchenUpgrade() {
    // `CrossClicked` merely hides the screen, so a copy from the last visit can still exist and is
    // removed here.
    if (UpgradeKitchenPopup) UpgradeKitchenPopup->destroy();
    UpgradeKitchenPopup = Scene::instantiate(PopupReferences::instance->KitchenUpgradesPopup,
                                             Scene::find("CanvasKU"));
    UpgradeKitchenPopup->setActive(true);
    showInterface(*canvas, false);
}

void MainGameController::CrossClicked() {
    constexpr float slideSeconds = 1;
    if (UpgradeKitchenPopup) UpgradeKitchenPopup->setActive(false);
    showInterface(*canvas, true);
    // Without a popup from a lost level there is nothing to bring back, and showing the interface
    // again is enough.
    if (!endGamePopup) return;
    endGamePopup->setActive(true);
    Tween::move(endGamePopup, Screen::visibleWorld().centre(), slideSeconds);
}

/// The board's own animation swings it.
void MainGameController::ShowReataurantClosedBoard() {
    restaurantClosedBoard->setActive(true);
}

} // namespace skillet
