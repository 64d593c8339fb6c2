/*
 * Shows one promotion and handles its buttons. ShowCustomAd goes through the downloader, which
 * hands the ad and its picture back to SetAdPopup before it activates `custAdPopup`, so the
 * contents are in place when the popup appears.
 */
#include "services/promotion/CustomAdPopup.h"

#include "core/audio/AudioController.h"
#include "engine/draw/Image.h"
#include "engine/draw/Stage.h"
#include "platform/Opener.h"
#include "services/promotion/CustomeAdDownloader.h"

namespace skillet {

void CustomAdPopup::describe(Fields& fields) {
    REQUIRED(custAdPopup);
    REQUIRED(frame);
    REQUIRED(framedCustPopupImg);
    REQUIRED(unframedCustPopupImg);
    OPERATION(ShowCustomAd);
    OPERATION(RequestBtnPressed);
    OPERATION(LinkBtnPressed);
    OPERATION(CloseBtnPressed);
}

void CustomAdPopup::ShowCustomAd() {
    if (CustomeAdDownloader::IsCustomAdReady()) CustomeAdDownloader::ShowCustomAd();
}

void CustomAdPopup::SetAdPopup(const CustomAdInfo& ad, std::shared_ptr<const Picture> sprite) {
    myAdAppLink = ad.adStoreLink;
    // This may free the former picture, so both images, the hidden one too, are pointed to the new
    // one straight away.
    sprite_ = std::move(sprite);
    framedCustPopupImg->picture = unframedCustPopupImg->picture = sprite_.get();
    frame->setEnabled(ad.isFramed);
    framedCustPopupImg->object()->setActive(ad.isFramed);
    unframedCustPopupImg->object()->setActive(!ad.isFramed);
}

Vec2 CustomAdPopup::largestImage(bool framed) const {
    const SceneObject* image = (framed ? framedCustPopupImg : unframedCustPopupImg)->object();
    const Stage popup = Stage::preview(*object());
    for (const Placed& place : popup.places()) {
        // A place of 400 by 300 at a rest scale of 2 gives 800 by 600. An image without a place in
        // the layout falls back to the whole screen.
        if (place.object == image) return place.rect.size() * place.restScale;
    }
    return platform().display.size();
}

void CustomAdPopup::RequestBtnPressed() {
    Log::error("PRessing Here");
    CustomeAdDownloader& downloader = *CustomeAdDownloader::instance;
    downloader.start(downloader.StartRequest());
}

void CustomAdPopup::LinkBtnPressed() {
    // An ad without a store link has nothing to open, so its tap closes the popup.
    if (myAdAppLink.empty()) return CloseBtnPressed();
    AudioController::click();
    platform().opener.openUrl(myAdAppLink);
}

void CustomAdPopup::CloseBtnPressed() {
    AudioController::click();
    custAdPopup->setActive(false);
}

} // namespace skillet
