/*
 * Dismisses the congratulations through closeForGood, whichever button is pressed. The mail button
 * then also opens the saved link, or the feedback address from the settings if none is saved.
 */
#include "frontend/map/GameEndPopup.h"

#include "core/SharedPreferences.h"
#include "core/audio/AudioController.h"
#include "frontend/widgets/PopupOpenClose.h"
#include "platform/Opener.h"
#include "platform/Settings.h"

namespace skillet {

void GameEndPopup::describe(Fields& fields) {
    OPERATION(EmailUs);
    OPERATION(NothanksBtnPressed);
}

void GameEndPopup::EmailUs() {
    closeForGood();
    platform().opener.openUrl(
        prefs().getString(SharedPreferences::EmailPageLink, platform().settings.feedbackUrl));
}

void GameEndPopup::NothanksBtnPressed() {
    closeForGood();
}

void GameEndPopup::closeForGood() {
    AudioController::click(object());
    // Set before the closing starts, so the dismissal does not depend on the callback.
    prefs().setFlag(SharedPreferences::EndGamePopupDisplayed);
    object()->get<PopupOpenClose>()->HandlePopup([this] { object()->destroy(); });
}

} // namespace skillet
