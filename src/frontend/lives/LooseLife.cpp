/*
 * Shows the artwork for the player's device on each enabling, then waits for one of two buttons.
 * Both leave their last step to a callback given to the popup's closing: confirming charges the
 * life first and then leaves for the map, while refusing brings the pause panel back.
 */
#include "frontend/lives/LooseLife.h"

#include "core/audio/AudioController.h"
#include "frontend/lives/InitScript.h"
#include "frontend/widgets/DeviceArt.h"
#include "frontend/widgets/PopupOpenClose.h"
#include "level/MainGameController.h"
#include "level/PauseManager.h"
#include "services/analytics/TrackAnalytics.h"

namespace skillet {
namespace {

constexpr int reportLeft = 1;

} // namespace

void LooseLife::describe(Fields& fields) {
    REQUIRED(ChefPad);
    REQUIRED(ChefPhone);
    REQUIRED(ChefX);
    OPERATION(OKButtonPressed);
    OPERATION(CrossPressed);
}

void LooseLife::onEnable() {
    showForDevice(ChefPad, ChefPhone, ChefX);
}

void LooseLife::OKButtonPressed() {
    PauseManager::Instance->isPaused = false;
    MasterVolume::set(1);
    AudioController::click(object());
    TrackAnalytics::MetricaAnalyticsPause(reportLeft);
    // The life is spent and the finish event sent before the popup starts to close, so neither
    // depends on the callback that leaves for the map.
    InitScript::SpendLife(1);
    MainGameController::Instance->SendLevelFinishEvent(true);
    // Time stands still until the level is left, or it could be lost meanwhile for a second life.
    object()->get<PopupOpenClose>()->HandlePopup([] {
        Time::setScale(1);
        MainGameController::Instance->leaveForMap();
    });
}

void LooseLife::CrossPressed() {
    AudioController::click(object());
    object()->get<PopupOpenClose>()->HandlePopup(
        [] { PauseManager::Instance->pausePopUp->setActive(true); });
}

} // namespace skillet
