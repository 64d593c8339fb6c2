/// What fingers and the mouse report. Whoever runs the frame loop passes these to the application.
#pragma once

#include "platform/Geometry.h"

namespace skillet {

struct PointerEvent {
    enum class Kind { Press, Move, Release, Cancel, Wheel };
    /// The id of the mouse's primary button. Fingers count from 0.
    static constexpr int mouse = -1;

    Kind kind = Kind::Press;
    Vec2 position{0}; ///< in the display's pixels, origin top left
    int pointer = mouse;
    Vec2 wheel{0}; ///< notches; y is positive away from the player, x to the right
};

} // namespace skillet
