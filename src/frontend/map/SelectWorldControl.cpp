/*
 * Turns a tap on a restaurant into its open level list, or into the popup about keys while it is
 * locked. A completed press waits a tenth of a second in openresnow, and OpenResOnReturn then
 * decides. The map enters at that last step when it reopens the latest restaurant, and it must
 * have called UnlockIt before.
 */
#include "frontend/map/SelectWorldControl.h"

#include "core/GameData.h"
#include "core/audio/AudioController.h"
#include "engine/animation/Animator.h"
#include "engine/draw/Text.h"
#include "frontend/map/ResSceneControler.h"
#include "tutorials/map/TutorialLevelScreen.h"

namespace skillet {
namespace {

constexpr float springBackSeconds = 0.1f;

} // namespace

void SelectWorldControl::describe(Fields& fields) {
    REQUIRED(restaurantNumber);
    REQUIRED(thisResImg);
    REQUIRED(myanim);
    REQUIRED(openLook);
    REQUIRED(closedLook);
    REQUIRED(pin);
    REQUIRED(nameText);
    REQUIRED(keysNeededText);
    FIELD(newResIcon);
    OPERATION(OpenInfoPopup);
}

void SelectWorldControl::check() const {
    // A negative position means that the number is missing from the unlock order, which the texts
    // and the map rely on.
    if (GameData::positionOf(restaurantNumber) < 0)
        throw ValueError("no restaurant with that number ever opens");
    myanim->require({"worldBtnPressed", "worldBtnRelease", "Normal"});
}

void SelectWorldControl::onCreate() {
    nameText->text = GameData::restaurant(restaurantNumber).restaurantName;
    // The keys needed follow from the restaurant's place in the unlock order and are not set on
    // each button.
    keysNeededText->setNumber(GameData::firstGlobalLevel(GameData::positionOf(restaurantNumber)));
}

void SelectWorldControl::UnlockIt() {
    isThisUnlocked = true;
    thisResImg->setEnabled(true);
    openLook->setActive(true);
    closedLook->setActive(false);
}

void SelectWorldControl::EnableNewResIndicator() {
    if (newResIcon) newResIcon->setActive(true);
}

void SelectWorldControl::markAsLatest() {
    pin->setActive(true);
}

void SelectWorldControl::onPress(Vec2 /*point*/) {
    myanim->play("worldBtnPressed");
}

void SelectWorldControl::onRelease(bool completed) {
    myanim->play(completed ? "worldBtnRelease" : "Normal");
    if (!completed) return;
    // A locked button gets its click in OpenInfoPopup instead, so a tap does not sound twice.
    if (isThisUnlocked) AudioController::click(object());
    openresnow();
}

void SelectWorldControl::openresnow() {
    after(Wait::seconds(springBackSeconds), [this] { OpenResOnReturn(); });
}

void SelectWorldControl::OpenResOnReturn() {
    Log::info("t22");
    if (!isThisUnlocked) {
        // Under an open level list, a tap on a locked restaurant is ignored.
        if (!ResSceneControler::isResSelected) OpenInfoPopup();
        return;
    }
    Log::info("t33");
    if (TutorialLevelScreen::isTutorialActive) {
        TutorialLevelScreen& tips = *TutorialLevelScreen::Instance;
        // During a tip, only the one about the first restaurant lets the tap through, and only
        // once its text is complete.
        if (TutorialLevelScreen::tutorialID != MapTip::FirstRestaurant || !tips.FinishedTyping)
            return;
        tips.onChalkButton();
    }
    // Reached without a running tip too, so a player who opens a restaurant unprompted is not
    // taught it later.
    TutorialLevelScreen::markDone(MapTip::FirstRestaurant);
    Log::info("t44");
    ResSceneControler::Instance->SelectRestaurant(restaurantNumber, false);
}

void SelectWorldControl::OpenInfoPopup() {
    AudioController::click(object());
    // During a tip the press still clicks, but nothing opens over the tip.
    if (!TutorialLevelScreen::isTutorialActive)
        ResSceneControler::Instance->showKeysInfo(restaurantNumber);
}

} // namespace skillet
