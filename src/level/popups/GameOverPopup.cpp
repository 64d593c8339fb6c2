/*
 * Shows the result of a lost level and routes the player's choice to the map, another try, the
 * kitchen's upgrades or a rewarded video. Enabling restores normal speed and settles whether the
 * upgrade button works, which in turn decides whether the hint routine starts and whether the
 * button pulses. The hint waits for the opening animation to end, and a tap before that cancels it
 * through the kept handle.
 */
#include "level/popups/GameOverPopup.h"

#include "core/SharedPreferences.h"
#include "core/audio/AudioController.h"
#include "engine/input/Touches.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "frontend/loading/LoadingScript.h"
#include "frontend/map/ResSceneControler.h"
#include "frontend/widgets/Decorations.h"
#include "frontend/widgets/PopupOpenClose.h"
#include "level/MainGameController.h"
#include "level/TextTutorial.h"
#include "services/ads/AdsHandler.h"

namespace skillet {
namespace {

/// Global.
constexpr int firstLevelWithUpgrades = 4;
constexpr int upgradeTip = 18;
constexpr float hintPollSeconds = 0.01f;

} // namespace

void GameOverPopup::describe(Fields& fields) {
    REQUIRED(KitchenUpgradeBtn);
    REQUIRED(FreeGemsPopup);
    REQUIRED(FreeCoinsPopup);
    OPERATION(OnContinueBtn);
    OPERATION(OnReplayBtn);
    OPERATION(OnUpgradeBtn);
    OPERATION(NewGameOver);
    OPERATION(ShowKitchenUpgradeTutorial);
    OPERATION(OpenGemsPopup);
    OPERATION(OpenCoinsPopup);
    OPERATION(FreeGemsBtnPressed);
    OPERATION(FreeCoinsBtnPressed);
}

void GameOverPopup::onEnable() {
    // Global level 3 leaves the button dead, 4 is the first to enable it. The hint below and the
    // pulse in `onUpdate` both read this result, so it has to be set first.
    KitchenUpgradeBtn->interactable =
        MainGameController::Instance->currentLevelNum >= firstLevelWithUpgrades;
    Time::setScale(1);
    prefs().setFlag(SharedPreferences::isGameCompleted);
    if (KitchenUpgradeBtn->interactable) ShowKitchenUpgradeTutorial();
}

void GameOverPopup::ShowKitchenUpgradeTutorial() {
    if (ResSceneControler::resID != GameData::FirstRestaurantIndex) return;
    // The handle is kept because `onUpdate` needs it to stop the hint when a tap comes first.
    upgradeHint = start(pointAtUpgrades());
}

Routine GameOverPopup::pointAtUpgrades() {
    // Meanwhile the popup's other parts are created, and its animation's flag starts afresh.
    AWAIT(Wait::seconds(hintPollSeconds));
    AWAIT(Wait::until([] { return AnimationEndingEvent::isanimationFinished; }));
    TextTutorial::show(upgradeTip);
}

Ref<SceneObject> GameOverPopup::upgradeButton() const {
    return KitchenUpgradeBtn->object();
}

void GameOverPopup::onUpdate() {
    // Whoever taps before the hint has found their way, and the hint keeps for a later loss.
    if (Input::wasPressed()) upgradeHint.stop();
    if (KitchenUpgradeBtn->interactable)
        Tween::punchScale(KitchenUpgradeBtn->object(), Vec2{0.1f}, 1);
}

void GameOverPopup::OnContinueBtn() {
    AudioController::click(object());
    ClosePopup();
}

void GameOverPopup::ClosePopup() {
    // The map loads only after the popup has shrunk away, as the callback runs at the end of the
    // closing.
    object()->get<PopupOpenClose>()->HandlePopup(
        [] { LoadingScript::load(ResSceneControler::sceneName); });
}

void GameOverPopup::ReplayPressed() {
    // The description goes under this popup's parent, beside it and not inside it, so it does not
    // depend on this object staying active.
    description.show(MainGameController::Instance->currentLevelNum, object()->parent());
}

void GameOverPopup::OnUpgradeBtn() {
    MainGameController::Instance->OpenKitchenUpgrade();
}

void GameOverPopup::NewGameOver(int id) {
    if (id == 1)
        ReplayPressed();
    else
        OnUpgradeBtn();
}

void GameOverPopup::openOffer(SceneObject* offer) {
    offer->setActive(true);
    AudioController::click(object());
}

void GameOverPopup::watchVideoFor(std::string_view rewardType) {
    AudioController::click(object());
    // The reward is named before the video starts, since no callback is passed here that could
    // grant it.
    AdsHandler::offer(rewardType, true);
    AdsHandler::Instance->ShowRewardedAds();
}

} // namespace skillet
