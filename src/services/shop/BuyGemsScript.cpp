/*
 * Leads a player in a level to the gems tab of the shop or to a video, and closes the popup
 * afterwards. Both ways end in CloseBtnPressed.
 */
#include "services/shop/BuyGemsScript.h"

#include "core/audio/AudioController.h"
#include "frontend/widgets/PopupOpenClose.h"
#include "level/MainGameController.h"
#include "services/ads/AdsHandler.h"
#include "services/shop/StoreManager.h"

namespace skillet {

void BuyGemsScript::describe(Fields& fields) {
    OPERATION(BuyGemsBtnClicked);
    OPERATION(WatchAdsBtnClicked);
    OPERATION(CloseBtnPressed);
}

void BuyGemsScript::BuyGemsBtnClicked() {
    MainGameController::Instance->OpenStore();
    StoreManager::Instance->OpenSelectedStore(StoreManager::gemsTab);
    CloseBtnPressed();
}

void BuyGemsScript::WatchAdsBtnClicked() {
    AudioController::click(object());
    AdsHandler::offer("gems", true);
    // The popup may be gone when the video calls back, so the callback tests a Ref before it
    // closes anything.
    AdsHandler::Instance->ShowStandardVideo([self = Ref(this)] {
        if (self) self->CloseBtnPressed();
    });
}

void BuyGemsScript::CloseBtnPressed() {
    AudioController::click(object());
    object()->get<PopupOpenClose>()->HandlePopup();
}

} // namespace skillet
