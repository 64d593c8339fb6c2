/*
 * Shows the message about a burned dish and clears it away. ShowMessage opens it and moves its
 * panel off the stove, and onUpdate centres the panel again once the message is inactive.
 * HideBurnMessage resets both objects through onEnable.
 */
#include "level/hud/ShowBurnMsg.h"

#include "level/MainGameController.h"
#include "level/TargetHandler.h"
#include "level/popups/SaveMeMessagePopup.h"

namespace skillet {
namespace {

constexpr float panelAsidePixels = 270;

} // namespace

void ShowBurnMsg::describe(Fields& fields) {
    REQUIRED(burnBlack);
    REQUIRED(saveMessage);
    OPERATION(HideBurnMessage);
}

void ShowBurnMsg::onEnable() {
    Instance = this;
    burnBlack->setActive(false);
    saveMessage->setActive(false);
}

void ShowBurnMsg::ShowMessage(const SceneObject& stove) {
    if (TargetHandler::burn == TargetHandler::unset) return;
    if (!MainGameController::Instance->showSaveMessage(SaveMeMessagePopup::dishBurned)) return;
    burnBlack->setWorldPosition(stove.worldPosition());
    burnBlack->setActive(true);
    movedPanel = saveMessage->find("BG");
    // The panel goes to the side away from the stove: a stove at x = 200 sends it to -270, and x =
    // 0 counts as left.
    movedPanel->position.x = stove.worldPosition().x > 0 ? -panelAsidePixels : panelAsidePixels;
}

void ShowBurnMsg::onUpdate() {
    if (!movedPanel || saveMessage->isActive()) return;
    movedPanel->position.x = 0;
    movedPanel = {};
}

void ShowBurnMsg::HideBurnMessage() {
    Time::setScale(1);
    onEnable();
}

} // namespace skillet
