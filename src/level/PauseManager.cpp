/*
 * Freezes a level behind the pause popup and thaws it again, either to play on or to leave for the
 * map. PauseGame and tutorials share PauseGameForTutorial for the freeze itself, while resuming
 * and the quit routine share UnPauseGame, which restores the time scale, the volume and isPaused
 * together. The popup is looked up on the first frame, so no pause may be asked for before that.
 * Waits made during a pause have to count real seconds.
 */
#include "level/PauseManager.h"

#include "core/GameTimeManager.h"
#include "core/SharedPreferences.h"
#include "core/audio/AudioController.h"
#include "engine/ui/Canvas.h"
#include "frontend/boosters/BoostersControl.h"
#include "frontend/levels/NewLevelPopup.h"
#include "frontend/widgets/PopupOpenClose.h"
#include "frontend/widgets/PopupReferences.h"
#include "level/MainGameController.h"
#include "level/TextTutorial.h"
#include "services/analytics/TrackAnalytics.h"

namespace skillet {
namespace {

using Keys = SharedPreferences;

// What analytics is told.
constexpr int continued = 0;
constexpr int left = 2;

} // namespace

void PauseManager::describe(Fields& fields) {
    REQUIRED(canvas);
    FIELD(pausePlane);
    OPERATION(CrossPressed);
    OPERATION(QuitPressed);
    OPERATION(GemsPressed);
}

void PauseManager::check() const {
    // onFirstFrame and CrossPressed use the popup and its PopupOpenClose without testing them, and
    // rely on this check.
    const Ref<SceneObject> popup = canvas->find("PausePopup");
    if (!popup || !popup->get<PopupOpenClose>())
        throw ValueError("the canvas needs a popup named PausePopup");
}

void PauseManager::onCreate() {
    Instance = this;
    // The level starts with running time, whatever scale was set before.
    Time::setScale(1);
    if (pausePlane) pausePlane->setActive(false);
}

void PauseManager::onFirstFrame() {
    pausePopUp = canvas->find("PausePopup");
    BC = pausePopUp->getInChildren<BoostersControl>();
    LooseLifePopup = canvas->find("LooseLifePopup");
}

void PauseManager::PauseGame() {
    // Leaving a level that is being wound up would lose its result.
    if (isPaused || !MainGameController::isInPlay()) return;
    // Counted after the guard, so a second press during a pause adds nothing.
    prefs().increment(Keys::C_PauseCount);
    MasterVolume::set(0);
    PauseGameForTutorial();
}

void PauseManager::PauseGameForTutorial() {
    isPaused = true;
    if (pausePlane) pausePlane->setActive(true);
    pausePopUp->setActive(true);
    Time::setScale(0);
}

// Ends both kinds of pause. The volume goes to 1 after a tutorial pause too, although that one did
// not lower it.
void PauseManager::UnPauseGame() {
    Log::info("Unpause");
    isPaused = false;
    MasterVolume::set(1);
    Time::setScale(1);
    TrackAnalytics::MetricaAnalyticsPause(continued);
    if (pausePlane) pausePlane->setActive(false);
    // The first resume on this level ends the pause tutorial. The flag is set even if no tutorial
    // was there to close, so this branch runs once.
    if (NewLevelPopup::levelNum == GameData::BPBoosterUnlockLevel &&
        !prefs().isSet(Keys::isPauseTutCompleted)) {
        if (TextTutorial* tips = TextTutorial::of(GameData::FirstRestaurantIndex))
            tips->DisableAll();
        prefs().setFlag(Keys::isPauseTutCompleted);
    }
}

void PauseManager::CrossPressed() {
    AudioController::click();
    // The resume is handed over as a callback, so time stays stopped and isPaused stays true until
    // the popup calls it.
    pausePopUp->get<PopupOpenClose>()->HandlePopup([this] {
        UnPauseGame();
        // Comes after UnPauseGame, so the check already finds time running and isPaused false. BC
        // may be empty.
        if (BC && BC->B4Selected) MainGameController::Instance->AutoServeCheck();
    });
}

void PauseManager::GemsPressed() {
    AudioController::click(object());
    Scene::instantiate(PopupReferences::instance->BuyGemsPopup, canvas);
}

void PauseManager::QuitPressed() {
    AudioController::click();
    // Without active unlimited lives, quitting only swaps one panel for the other. The level stays
    // paused and no finish event is sent from here.
    if (!prefs().isSet(Keys::isUnlimitedLifeActive)) {
        pausePopUp->setActive(false);
        LooseLifePopup->setActive(true);
        return;
    }
    // The popup stays visible during the wait in QuitGame, and a second press would start that
    // routine again.
    pausePopUp->get<CanvasGroup>()->interactable = false;
    MainGameController::Instance->SendLevelFinishEvent(true);
    start(QuitGame());
}

Routine PauseManager::QuitGame() {
    // The time scale is still 0 here, so a wait in scaled time would not end.
    AWAIT(Wait::realSeconds(GameTimeManager::PopupClosingAnimationTime));
    // Has to come before leaveForMap, or the level would be left with time stopped and the volume
    // at 0.
    UnPauseGame();
    TrackAnalytics::MetricaAnalyticsPause(left);
    pausePopUp->setActive(false);
    MainGameController::Instance->leaveForMap();
}

} // namespace skillet
