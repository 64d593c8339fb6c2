#include "level/hud/ShowBurnMsg.h"

#include "level/MainGameController.h"
#include "level/TargetHandler.h"
#include "level/popups/SaveMeMessagePopup.h"

namespace skillet {

void ShowBurnMsg::describe(Fields& fields) {
    REQUIRED(burnBlack);
    FIELD(saveMessage);
    OPERATION(HideBurnMessage);
}

void ShowBurnMsg::onEnable() {
    Instance = this;
    burnBlack->setActive(false);
    if (saveMessage) saveMessage->setActive(false);
}

void ShowBurnMsg::ShowMessage(const SceneObject& stove) {
    if (TargetHandler::burn == TargetHandler::unset) return;
    if (!MainGameController::Instance->showSaveMessage(SaveMeMessagePopup::dishBurned)) return;
    burnBlack->setWorldPosition(stove.worldPosition());
    burnBlack->setActive(true);
}

void ShowBurnMsg::HideBurnMessage() {
    Time::setScale(1);
    onEnable();
}

} // namespace skillet
