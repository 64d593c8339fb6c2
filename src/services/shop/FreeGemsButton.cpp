/*
 * Chooses between two popups by the CanGiveReturnerReward preference, and handles the watch and
 * close buttons of the video one. The offer is made as that popup opens, so Watch only has to
 * start the video.
 */
#include "services/shop/FreeGemsButton.h"

#include "core/SharedPreferences.h"
#include "core/audio/AudioController.h"
#include "frontend/widgets/PopupOpenClose.h"
#include "services/ads/AdsHandler.h"

namespace skillet {

void FreeGemsButton::describe(Fields& fields) {
    FIELD(returnerRewardPopup);
    REQUIRED(WVTGGpopup);
    OPERATION(FreeGemsBtnClicked);
    OPERATION(Watch);
    OPERATION(Close);
}

void FreeGemsButton::FreeGemsBtnClicked() {
    AudioController::click(object());
    if (prefs().isSet(SharedPreferences::CanGiveReturnerReward))
        return returnerRewardPopup->setActive(true);
    WVTGGpopup->setActive(true);
    AdsHandler::offer("gems", true);
}

void FreeGemsButton::Watch() {
    AdsHandler::Instance->ShowStandardVideo();
    // Closes right after the request, not in a callback from the video.
    Close();
}

void FreeGemsButton::Close() {
    AudioController::click(object());
    WVTGGpopup->get<PopupOpenClose>()->HandlePopup();
}

} // namespace skillet
