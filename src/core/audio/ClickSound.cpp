/*
 * Makes each click of the Button on the same object play the click sound, on the controller's
 * object and not the button's.
 */
#include "core/audio/ClickSound.h"

#include "core/audio/AudioController.h"
#include "engine/ui/Button.h"

namespace skillet {

void ClickSound::check() const {
    if (!object()->get<Button>()) throw ValueError("needs a Button on its object");
}

void ClickSound::onCreate() {
    object()->get<Button>()->onClick.listen(this, [] { AudioController::click(); });
}

} // namespace skillet
