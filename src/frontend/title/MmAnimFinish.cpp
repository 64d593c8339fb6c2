/*
 * Switches off the opening animator, then punches the play button's scale in an endless routine.
 */
#include "frontend/title/MmAnimFinish.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"

namespace skillet {

void MmAnimFinish::describe(Fields& fields) {
    REQUIRED(playBtn);
    OPERATION(DisableMyAnimator);
}

void MmAnimFinish::DisableMyAnimator() {
    object()->get<Animator>()->setEnabled(false);
    start(pulse());
}

Routine MmAnimFinish::pulse() {
    constexpr Vec2 strength{0.5f};
    constexpr float periodSeconds = 2;
    // The first throb comes after one second. From then on the wait equals the punch's length, so
    // each ends before the next begins.
    AWAIT(Wait::seconds(periodSeconds / 2));
    for (;;) {
        Tween::punchScale(playBtn, strength, periodSeconds);
        AWAIT(Wait::seconds(periodSeconds));
    }
}

} // namespace skillet
