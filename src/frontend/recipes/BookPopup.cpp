/*
 * Restarts a popup to open it, and closes it in two steps: input off at once, object off after the
 * closing time.
 */
#include "frontend/recipes/BookPopup.h"

#include "core/audio/AudioController.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"

namespace skillet {

void BookPopup::open(SceneObject* popup) {
    popup->setActive(false);
    // close() leaves input off, so it has to be restored here.
    popup->get<CanvasGroup>()->interactable = true;
    popup->setActive(true);
}

void BookPopup::close(SceneObject* popup) const {
    AudioController::click(popup);
    popup->get<CanvasGroup>()->interactable = false;
    const Ref<Animator> animator = popup->get<Animator>();
    animator->play(closingState);
    // closingSeconds must cover the closing animation, or the popup vanishes partway: 0.66 s for a
    // page.
    animator->after(Wait::realSeconds(closingSeconds),
                    [popup = Ref<SceneObject>(popup)] { popup->setActive(false); });
}

void BookPopup::require(const SceneObject* popup) const {
    if (!popup->get<Animator>() || !popup->get<CanvasGroup>()) {
        throw ValueError(popup->name + " needs an Animator and a CanvasGroup");
    }
    popup->get<Animator>()->require({closingState});
}

} // namespace skillet
