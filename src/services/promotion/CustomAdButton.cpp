/*
 * Checks in each update whether a promotion's image is loaded and sets the button to match; a tap
 * goes to the popup that shares the downloader's object.
 */
#include "services/promotion/CustomAdButton.h"

#include "core/audio/AudioController.h"
#include "services/promotion/CustomAdPopup.h"
#include "services/promotion/CustomeAdDownloader.h"

namespace skillet {

void CustomAdButton::describe(Fields& fields) {
    REQUIRED(button);
    OPERATION(Show);
}

void CustomAdButton::onUpdate() {
    button->setActive(CustomeAdDownloader::hasImage());
}

void CustomAdButton::Show() {
    AudioController::click(object());
    CustomeAdDownloader::instance->object()->get<CustomAdPopup>()->ShowCustomAd();
}

} // namespace skillet
