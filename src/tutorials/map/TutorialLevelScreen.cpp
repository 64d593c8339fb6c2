/*
 * Runs one map tip at a time, from choosing it to the tap that ends it. greet picks a tip on
 * entering the scene and ShowLevelSelectTut picks one for the level popup; both go through
 * ShowThisTutorial, which blocks taps, waits and then lights the control. FinishedTyping separates
 * the waiting phase from the revealed one, and taps count only in the latter. onChalkButton clears
 * the tip before act runs its effect, which may start the next tip.
 */
#include "tutorials/map/TutorialLevelScreen.h"

#include "core/GameData.h"
#include "core/SharedPreferences.h"
#include "frontend/levels/LevelProgress.h"
#include "frontend/levels/NewLevelPopup.h"
#include "frontend/levels/SelectLevelPopup.h"
#include "frontend/loading/LoadingScript.h"
#include "frontend/map/ResSceneControler.h"
#include "frontend/map/SelectWorldControl.h"
#include "frontend/settings/OptionsHelper.h"
#include "frontend/widgets/PopupOpenClose.h"
#include "services/challenges/DailyChallengeSystem.h"
#include "tutorials/Spotlight.h"

#include <algorithm>

namespace skillet {
namespace {

using Pref = SharedPreferences;

/// Of the first restaurant; its win brings the coins for the upgrade lesson.
constexpr int upgradeLessonAfterLevel = 2;

/// Clears the flag and says whether it was set.
bool take(Pref::Key flag) {
    const bool wasSet = prefs().isSet(flag);
    if (wasSet) prefs().setFlag(flag, false);
    return wasSet;
}

// A control in a popup that is closing counts as gone although it is still active, so its tip ends
// at once and not after the closing animation.
bool isThere(const SceneObject* control) {
    if (!control || !control->isActiveInScene()) return false;
    const PopupOpenClose* popup = control->getInParents<PopupOpenClose>();
    return !popup || !popup->isClosing();
}

} // namespace

void TutorialLevelScreen::describe(Fields& fields) {
    REQUIRED(spotlight);
    REQUIRED(ObjectsToDisable1);
    REQUIRED(firstResObj);
    REQUIRED(levelList);
    REQUIRED(mLevelPopup);
    REQUIRED(startButton);
    REQUIRED(targetObj);
    REQUIRED(levelDescUpgdBtn);
    REQUIRED(medalBarObj);
    REQUIRED(lifeBarObj);
    REQUIRED(achivementBtnObj);
    REQUIRED(challengeBtn);
    REQUIRED(boosterSlots);
    REQUIRED(upgd1);
    REQUIRED(upgd2);
    REQUIRED(upgradeBtnObj);
    OPERATION(onChalkButton);
    OPERATION(onTutorialImageButton);
}

bool TutorialLevelScreen::isDone(int id) {
    return prefs().isSet(Pref::TutLevelScreen.at(id));
}

void TutorialLevelScreen::markDone(int id) {
    prefs().setFlag(Pref::TutLevelScreen.at(id));
}

void TutorialLevelScreen::onCreate() {
    Instance = this;
    DisableAll();
}

void TutorialLevelScreen::onDestroy() {
    // These flags are static and outlive the component. Left true, they would keep SlabHandTut's
    // hand hidden after the scene is gone.
    isTutorialActive = isAchievTutorialActive = false;
}

// At most one branch runs per visit, in order of precedence. A flag that take reads in a later
// branch stays set for the next visit when an earlier branch wins.
Routine TutorialLevelScreen::greet() {
    AWAIT(Wait::endOfFrame());
    while (ResSceneControler::Instance->isAnnouncing() || LoadingScript::isLeavingScene())
        AWAIT(Wait::nextFrame());
    if (!prefs().isSet(Pref::FirstTimeOnLevelScreen) &&
        prefs().isSet(Pref::canShowWelcomeMessage)) {
        prefs().setFlag(Pref::FirstTimeOnLevelScreen);
        ShowThisTutorial(MapTip::FirstRestaurant);
    } else if (take(Pref::CanShowFirstMedalMissingTutorial)) {
        // The flag is used up without a tip, and the branches below are skipped for this visit.
        co_return;
    } else if (take(Pref::canShowLifeTutorial)) {
        ShowThisTutorial(MapTip::LifeLost);
    } else if (prefs().isSet(Pref::canShowMedalTutorial) && !isDone(MapTip::KeysNeeded)) {
        ShowThisTutorial(MapTip::KeysNeeded);
    } else if (DailyChallengeSystem::isUnlocked() &&
               !prefs().isCleared(Pref::CanShowChallengeTut)) {
        AWAIT(Wait::until([this] { return challengeBtn->isActiveInScene() && !isPlayerBusy(); }));
        ShowThisTutorial(MapTip::Challenge);
    }
}

bool TutorialLevelScreen::isPlayerBusy() const {
    return isTutorialActive || mLevelPopup->object()->isActive() || LoadingScript::isLeavingScene();
}

void TutorialLevelScreen::ShowThisTutorial(int id) {
    DisableAll();
    const MapTip* tip = MapTip::find(id);
    // The null test comes first, so isDone is not asked about a number that no tip has.
    if (!tip || isDone(id)) return;
    // Saved before the reveal, so the tip counts as done even if it is ended during the wait.
    if (tip->marked == MapTip::Marked::WhenShown) markDone(id);

    tutorialID = id;
    isTutorialActive = true;
    isAchievTutorialActive = id == MapTip::Achievement;
    ShoingChallengeTut = id == MapTip::Challenge;
    // Needs tutorialID to be set already, because DisableObjects reads it to decide whether the
    // life bar stays.
    DisableObjects(id == MapTip::FirstRestaurant || id == MapTip::LifeLost ||
                   id == MapTip::NoLives);
    if (isAchievTutorialActive) ResSceneControler::Instance->OH->ShowOptions(true);

    spotlight->block();
    reveal = after(Wait::seconds(tip->waitSeconds), [this, tip] {
        // Looked up after the wait, when a popup that was opening has had time to bring its
        // control. If the control is still not there, FinishedTyping is set all the same and
        // onUpdate ends the tip, which lifts the block on taps.
        control = controlOf(*tip);
        FinishedTyping = true;
        if (isThere(control)) spotlight->shineOn(control, tip->showsMessage ? tip->message : "");
    });
}

void TutorialLevelScreen::onUpdate() {
    if (FinishedTyping && !isThere(control)) DisableAll();
}

void TutorialLevelScreen::ShowLevelSelectTut() {
    if (!mLevelPopup->isOpen()) return;
    // The upgrade lesson goes before boosters and targets. OpenUpgrades is marked only when the
    // lesson finishes, so a lesson broken off earlier starts again from its first step.
    if (LevelProgress::state(GameData::FirstRestaurantIndex, upgradeLessonAfterLevel) > 0 &&
        !prefs().isSet(Pref::isUpgradeTutCompleted) && !isDone(MapTip::OpenUpgrades)) {
        ShowThisTutorial(MapTip::OpenUpgrades);
        return;
    }
    for (const BoosterTip& tip : boosterTips()) {
        if (tip.globalLevel != NewLevelPopup::levelNum || isDone(tip.id)) continue;
        // The gift is given once because booster tips are marked WhenShown: ShowThisTutorial marks
        // the tip right after this, and isDone skips it from then on. With another marking,
        // reopening the popup before the tap would give the gift again.
        prefs().increment(Pref::booster(tip.booster), BoosterTip::gift);
        ShowThisTutorial(tip.id);
        return;
    }
    for (const TargetTip& tip : targetTips()) {
        if (std::ranges::count(GameData::TargetType, tip.code) == 0 || isDone(tip.id)) continue;
        ShowThisTutorial(tip.id);
        return;
    }
}

void TutorialLevelScreen::onChalkButton() {
    if (!FinishedTyping) return;
    const MapTip& tip = *MapTip::find(tutorialID);
    if (tip.marked == MapTip::Marked::WhenPressed) markDone(tip.id);
    // Has to come before act, which may show a follow-up tip that this call would otherwise end.
    // The reference to the tip stays good, as it points into the static table.
    DisableAll();
    act(tip);
}

void TutorialLevelScreen::onTutorialImageButton() {
    // These two are there to make the player find the control itself.
    if (!FinishedTyping || tutorialID == MapTip::OpenUpgrades || tutorialID == MapTip::FirstItem)
        return;
    if (tutorialID == MapTip::FirstUpgrade) {
        // Ends the tip without pressing the upgrade button, so nothing is bought and the lesson is
        // not marked finished.
        DisableAll();
    } else {
        onChalkButton();
    }
}

void TutorialLevelScreen::DisableObjects(bool enable) {
    const bool isAboutLives = tutorialID == MapTip::LifeLost || tutorialID == MapTip::NoLives;
    for (const auto& object : ObjectsToDisable1)
        object->setActive(!enable || (isAboutLives && object == lifeBarObj));
}

void TutorialLevelScreen::DisableAll() {
    // Cancels a reveal that is still waiting; otherwise it would light its control after the tip
    // had ended or over the next one.
    reveal.stop();
    spotlight->hide();
    DisableObjects(false);
    isTutorialActive = isAchievTutorialActive = ShoingChallengeTut = FinishedTyping = false;
}

} // namespace skillet
