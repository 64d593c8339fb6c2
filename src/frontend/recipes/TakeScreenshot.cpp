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
    Scene::instantiate(blink, object());
    AWAIT(Wait::realSeconds(secondsBeforeSharing));
    platform().share.share("Skilletmoor", {platform().files.pathOf(fileName)});
}

} // namespace skillet
