/*
 * Plays the click, then hands the store page address from the settings to the platform's opener
 * without checking it first.
 */
#include "services/rating/AppstoreHandler.h"

#include "core/audio/AudioController.h"
#include "platform/Opener.h"
#include "platform/Settings.h"

namespace skillet {

void AppstoreHandler::describe(Fields& fields) {
    OPERATION(OpenAppInStore);
}

void AppstoreHandler::OpenAppInStore() {
    AudioController::click(object());
    platform().opener.openUrl(platform().settings.storePageUrl);
}

} // namespace skillet
