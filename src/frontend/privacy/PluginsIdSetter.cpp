/*
 * Keeps one instance for the run, holding the privacy address read at its creation, and opens the
 * privacy page with or without that instance.
 */
#include "frontend/privacy/PluginsIdSetter.h"

#include "frontend/boosters/BoosterChoice.h"
#include "platform/Display.h"
#include "platform/Opener.h"
#include "platform/Settings.h"

namespace skillet {
namespace {

constexpr std::string_view shippedPrivacyPage = "pages/privacy.html";

} // namespace

void PluginsIdSetter::onCreate() {
    // A later copy removes its object and returns, so it neither replaces the link nor repeats the
    // setup.
    if (Instance) {
        object()->destroy();
        return;
    }
    Instance = this;
    Scene::keepAcrossScenes(object());
    platform().display.keepAwake(true);
    privacyLink = platform().settings.privacyUrl;
}

void PluginsIdSetter::openPrivacyPage() {
    if (Instance && !Instance->privacyLink.empty()) {
        platform().opener.openUrl(Instance->privacyLink);
    } else {
        platform().opener.openFile(content().pathOf(shippedPrivacyPage));
    }
}

void PluginsIdSetter::dropAutoServe() {
    BoosterChoice::drop(Booster::AutoServe);
}

} // namespace skillet
