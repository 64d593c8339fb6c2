#include "frontend/recipes/TakeScreenshot.h"

#include "platform/DataFolder.h"
#include "platform/Share.h"

namespace skillet {
namespace {

constexpr float secondsBeforeSharing = 1;

} // namespace

Routine TakeScreenshot::captureAndShare(float waittime) {
    AWAIT(Wait::realSeconds(waittime));
    Screen::capture(fileName);
    AWAIT(Wait::endOfFrame());
    const bool captured = Screen::wasCaptured(fileName);
    Scene::instantiate(blink, object());
    AWAIT(Wait::realSeconds(secondsBeforeSharing));
    // The failure is in the log. What the file holds may be half a picture, or an older one.
    if (!captured) co_return;
    platform().share.share("Skilletmoor", {platform().files.pathOf(fileName)});
}

} // namespace skillet
