/// Which control each tip of the map is about, and what a tap on it does.
#include "tutorials/map/TutorialLevelScreen.h"

#include "core/SharedPreferences.h"
#include "engine/ui/Button.h"
#include "frontend/boosters/BoostersControl.h"
#include "frontend/levels/NewLevelPopup.h"
#include "frontend/levels/SelectLevelPopup.h"
#include "frontend/map/ResSceneControler.h"
#include "frontend/map/SelectWorldControl.h"
#include "frontend/settings/OptionsHelper.h"
#include "frontend/widgets/PopupOpenClose.h"

#include <algorithm>

namespace skillet {
namespace {

using Pref = SharedPreferences;
using enum MapTip::Id;

// The level that the tip's message calls "Level 02"; buttonOf and SelectedLevel take the same
// number.
constexpr int secondLevel = 1;

// Goes through the button's own onClick, so the tip has the effect of a real tap, and a button
// that is not interactable stays without effect. The control must have a Button to find, as the
// result is used unchecked.
void press(const SceneObject& control) {
    const Ref<Button> button = control.getInChildren<Button>();
    if (button->interactable) button->onClick();
}

void finishUpgradeLesson() {
    prefs().setFlag(Pref::isUpgradeTutCompleted);
    // Covers the numbers 19 to 22: OpenUpgrades, FirstItem, the unused 21 and FirstUpgrade.
    // SecondItem (28) and SecondUpgrade (29) lie outside the range and are marked by their own
    // taps.
    for (int id = OpenUpgrades; id <= FirstUpgrade; ++id) TutorialLevelScreen::markDone(id);
}

/// Its place in `boosterTips`.
std::size_t boosterIndexOf(const MapTip& tip) {
    // A tip without a row would give the table's size, one past the end. The callers pass only the
    // four booster tips, which all have rows; a new booster tip needs a row, a slot and a case in
    // both switches.
    const auto tips = boosterTips();
    return std::ranges::find(tips, tip.id, &BoosterTip::id) - tips.begin();
}

} // namespace

Ref<SceneObject> TutorialLevelScreen::controlOf(const MapTip& tip) const {
    switch (tip.id) {
    case FirstRestaurant: return firstResObj->object();
    case SecondLevel: return levelList->buttonOf(secondLevel);
    case ReplayForKey: return levelList->buttonOf(MapTip::replayedLevel);
    case CoinsTarget: return startButton;
    case NoLostCustomer:
    case LikesTarget:
    case NoTrash:
    case NoBurn: return targetObj;
    case LifeLost:
    case NoLives: return lifeBarObj;
    case KeysNeeded: return medalBarObj;
    case BurnProof:
    case FastCook:
    case DoubleCredit:
    case AutoServe: return boosterSlots.at(boosterIndexOf(tip));
    case OpenUpgrades: return levelDescUpgdBtn;
    case FirstItem: return upgd1;
    case SecondItem: return upgd2;
    case FirstUpgrade:
    case SecondUpgrade: return upgradeBtnObj;
    case Achievement: return achivementBtnObj;
    case Challenge: return challengeBtn;
    }
    // Reached only for a value outside the enum. The empty control makes isThere false, so such a
    // tip ends instead of blocking the map.
    return {};
}

void TutorialLevelScreen::act(const MapTip& tip) {
    ResSceneControler& map = *ResSceneControler::Instance;
    switch (tip.id) {
    case FirstRestaurant: firstResObj->openresnow(); break;
    case SecondLevel:
        prefs().setFlag(Pref::canShowWelcomeMessage, false);
        levelList->SelectedLevel(secondLevel);
        break;
    case ReplayForKey: levelList->SelectedLevel(MapTip::replayedLevel); break;
    case CoinsTarget: press(*startButton); break;
    // The two tips about lives form a chain: the tap on the first shows the second, and only the
    // tap on that one opens a restaurant.
    case LifeLost: ShowThisTutorial(NoLives); break;
    case NoLives: map.OpenLastRes(); break;
    case KeysNeeded:
        // greet tests this flag on each visit, so it is cleared here along with the tip's own
        // mark.
        prefs().setFlag(Pref::canShowMedalTutorial, false);
        map.SelectRestaurant(ResSceneControler::lUR, false);
        break;
    case BurnProof:
    case FastCook:
    case DoubleCredit:
    case AutoServe:
        mLevelPopup->object()->getInChildren<BoostersControl>()->SelectBooster(
            boosterTips()[boosterIndexOf(tip)].panelName);
        // The same level may bring a new target, which has to be known before it is played.
        ShowLevelSelectTut();
        break;
    case Achievement:
        prefs().setFlag(Pref::AchievementTutorial);
        map.ShowAchievementsWindow();
        map.OH->HideOptions(true);
        break;
    case Challenge:
        prefs().setFlag(Pref::CanShowChallengeTut, false);
        map.OpenChallengePopup();
        break;
    default: actOnUpgradeTip(tip.id);
    }
}

void TutorialLevelScreen::actOnUpgradeTip(int id) {
    switch (id) {
    case OpenUpgrades:
        // The spotlight takes taps from here on, while the upgrade screen opens. FirstItem waits
        // 1.2 seconds before upgd1 is looked up, which leaves the screen that time to appear.
        ShowThisTutorial(FirstItem);
        mLevelPopup->OnUpgradeBtn();
        break;
    case FirstItem:
        // The press comes first so that the item's popup is on its way when FirstUpgrade, one
        // second later, looks for the buy button.
        press(*upgd1);
        ShowThisTutorial(FirstUpgrade);
        break;
    case FirstUpgrade:
        press(*upgradeBtnObj);
        // An offer that stays open could not be paid for, and neither could a second one.
        if (upgradeBtnObj->getInParents<PopupOpenClose>()->isClosing())
            ShowThisTutorial(SecondItem);
        // Runs whether or not the offer closed, so the lesson does not come back on the level
        // popup. It does not touch SecondItem, which may have just been started.
        finishUpgradeLesson();
        break;
    case SecondItem:
        press(*upgd2);
        ShowThisTutorial(SecondUpgrade);
        break;
    // The last step: onChalkButton has already marked the tip, and no other tip follows.
    case SecondUpgrade: press(*upgradeBtnObj); break;
    default: break;
    }
}

} // namespace skillet
