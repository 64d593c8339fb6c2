/*
 * Pays for a rescue with a booster from the saved stock or with a watched video, then hands over
 * to the derived popup through `carryOn`, which grants the rescue and closes. While open, it
 * refreshes the stock on show and closes by itself once the level is finished. The second class
 * adds a payment that is free while its saved use count is zero, and it silences the master volume
 * from enabling to disabling.
 */
#include "level/popups/ContinuePopup.h"

#include "core/SharedPreferences.h"
#include "engine/content/Template.h"
#include "engine/draw/Text.h"
#include "frontend/widgets/PopupOpenClose.h"
#include "level/MainGameController.h"
#include "services/ads/AdsHandler.h"
#include "services/shop/StoreManager.h"

namespace skillet {

void ContinuePopup::describe(Fields& fields) {
    REQUIRED(amountTxt);
    OPERATION(UseBoooster);
    OPERATION(ContinueWithAds);
}

void ContinuePopup::check() const {
    if (!object()->get<PopupOpenClose>())
        throw ValueError("a continue popup needs a PopupOpenClose");
}

int ContinuePopup::stock() const {
    return prefs().getInt(SharedPreferences::booster(booster));
}

void ContinuePopup::onUpdate() {
    amountTxt->setNumber(stock());
    // The end of the level withdraws an offer, and the result waits on scaled time.
    if (MainGameController::gameIsFinished) close([] { Time::setScale(1); });
}

void ContinuePopup::onDisable() {
    if (AdsHandler::Instance) AdsHandler::Instance->R = false;
}

void ContinuePopup::UseBoooster() {
    if (stock() > 0) {
        // The booster is spent before `carryOn` runs, so a stock of 1 already reads 0 while the
        // rescue is granted.
        prefs().increment(SharedPreferences::booster(booster), -1);
        carryOn(Payment::Booster);
        return;
    }
    const Ref<SceneObject> shop =
        Scene::instantiate(MainGameController::Instance->store, object()->parent());
    // Opening the shop does not carry on: the popup stays, and the player has to press the button
    // again after buying.
    shop->getInChildren<StoreManager>()->OpenSelectedStore(StoreManager::boostersTab);
}

void ContinuePopup::ContinueWithAds() {
    AdsHandler::Instance->R = true;
    AdsHandler::Instance->ShowRewardedAds([self = Ref<ContinuePopup>(this)] {
        // The popup may have closed while the video played, and then no rescue is granted.
        if (self && self->isRunning()) self->carryOn(Payment::Video);
    });
}

void ContinuePopup::close(std::function<void()> afterwards) {
    object()->get<PopupOpenClose>()->HandlePopup(std::move(afterwards));
}

void FirstFreeContinuePopup::describe(Fields& fields) {
    ContinuePopup::describe(fields);
    REQUIRED(btnFree);
    REQUIRED(btnAds);
    REQUIRED(btnBooster);
    REQUIRED(tut);
    OPERATION(ContinueFree);
}

void FirstFreeContinuePopup::onEnable() {
    btnFree->setActive(isFree());
    tut->setActive(isFree());
    btnAds->setActive(!isFree());
    btnBooster->setActive(!isFree());
    MasterVolume::set(0);
}

void FirstFreeContinuePopup::onDisable() {
    ContinuePopup::onDisable();
    MasterVolume::set(1);
}

} // namespace skillet
