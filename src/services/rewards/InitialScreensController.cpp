#include "services/rewards/InitialScreensController.h"

#include "core/SharedPreferences.h"
#include "frontend/map/ResSceneControler.h"
#include "frontend/widgets/PopupOpenClose.h"
#include "services/rewards/CompletedChallengeHandler.h"
#include "tutorials/map/TutorialLevelScreen.h"

namespace skillet {
namespace {

constexpr float pauseSeconds = 1;

enum ChainStep { returnerStep = 1, calendarStep, lastStep };

bool isNewDay() {
    return prefs().getInt(SharedPreferences::newday) == 1;
}

bool noTipShows() {
    return !TutorialLevelScreen::isTutorialActive;
}

bool nothingShows() {
    return noTipShows() && !isAnythingOpen();
}

} // namespace

void InitialScreensController::describe(Fields& fields) {
    REQUIRED(block);
}

void InitialScreensController::onFirstFrame() {
    CompletedChallengeHandler::payUnclaimed();
    Log::info("new day is {}", prefs().getInt(SharedPreferences::newday));
    if (isNewDay()) start(beginAfterTutorial());
}

Routine InitialScreensController::beginAfterTutorial() {
    AWAIT(Wait::until(noTipShows));
    // Whatever the player opened now would end up under the day's popups.
    if (prefs().getInt(unlockedKey) == 1) AWAIT(pause());
    OpenPopups();
}

void InitialScreensController::moveOn() {
    if (instance) instance->OpenPopups();
}

void InitialScreensController::OpenPopups() {
    start(feedback());
}

Routine InitialScreensController::feedback() {
    if (counter >= lastStep || !isNewDay() || prefs().getInt(unlockedKey) != 1) co_return;
    const int step = ++counter;
    Log::info("opening counter {}", step);
    if ((step == calendarStep && waitfirst) || step == lastStep) AWAIT(pause());
    // Each step opens over the map alone: a popup that is still open, such as an announcement of
    // the map's own, would end up under it or over the level list.
    AWAIT(Wait::until(nothingShows));
    const Ref<ResSceneControler> map = ResSceneControler::Instance;
    if (step == returnerStep) {
        waitfirst = map->ReturnerRewardShow();
    } else if (step == calendarStep) {
        if (prefs().isSet(SharedPreferences::CanReciveDailyReward)) {
            map->DailyRewardPopup->setActive(true);
        } else {
            OpenPopups();
        }
    } else {
        prefs().setInt(SharedPreferences::newday, 0);
        map->OpenLastRes();
    }
}

Routine InitialScreensController::pause() {
    block->setActive(true);
    AWAIT(Wait::seconds(pauseSeconds));
    block->setActive(false);
}

} // namespace skillet
