/*
 * Turns the OK tap into an acceptance: OkButtonPressed hands accept() to the PopupOpenClose on the
 * same object, and accept() wakes the title and stores the answer.
 */
#include "frontend/privacy/PrivacyPolicyScript.h"

#include "core/SharedPreferences.h"
#include "core/audio/AudioController.h"
#include "engine/ui/Button.h"
#include "frontend/privacy/PluginsIdSetter.h"
#include "frontend/title/GameStartController.h"
#include "frontend/widgets/PopupOpenClose.h"

namespace skillet {

void PrivacyPolicyScript::describe(Fields& fields) {
    REQUIRED(startBtn);
    FIELD(mmBgAnim);
    OPERATION(PolicyLinkClicked);
    OPERATION(TermsofServiceClicked);
    OPERATION(OkButtonPressed);
}

void PrivacyPolicyScript::onCreate() {
    startBtn->interactable = true;
}

void PrivacyPolicyScript::PolicyLinkClicked() {
    AudioController::click(object());
    PluginsIdSetter::openPrivacyPage();
}

void PrivacyPolicyScript::OkButtonPressed() {
    object()->get<PopupOpenClose>()->HandlePopup([this] { accept(); });
}

void PrivacyPolicyScript::accept() {
    GameStartController::LoginGC();
    // The animation is an optional field, hence the test; startBtn is required and used without
    // one.
    if (mmBgAnim) mmBgAnim->setActive(true);
    AudioController::play(Sound::PlaySound, object());
    // Reading the policy leaves this flag as it is; accepting clears it.
    prefs().setFlag(SharedPreferences::PolicyPopupApear, false);
}

} // namespace skillet
