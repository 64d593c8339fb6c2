/*
 * Adds the mouse button to the list of touches as a fake finger, remembering its last position
 * between calls.
 */
#include "frontend/swipe/InputHelper.h"

namespace skillet {

std::vector<Touch> InputHelper::GetTouches() {
    std::vector<Touch> touches = Input::touches();
    const MouseState& mouse = Input::mouse();
    if (!mouse.pressed && !mouse.released && !mouse.held) {
        lastFakeTouch.reset();
        return touches;
    }

    Touch touch{.position = mouse.position};
    if (!mouse.pressed) {
        touch.phase = mouse.released ? TouchPhase::Ended : TouchPhase::Moved;
        // Measured from the previous call, so a second call in one frame would give zero.
        touch.deltaPosition = mouse.position - lastFakeTouch.value_or(Touch{}).position;
    }
    lastFakeTouch = touch;
    touches.push_back(touch);
    return touches;
}

} // namespace skillet
