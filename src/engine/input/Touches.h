/// The raw state of the fingers and the mouse in this frame, for gestures. Positions are screen
/// pixels from the bottom left corner.
#pragma once

#include "platform/Geometry.h"

#include <vector>

namespace skillet {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 deltaPosition{0};
    int fingerId = 0;
};

struct MouseState {
    Vec2 position{0};
    bool pressed = false;  ///< in this frame
    bool released = false; ///< in this frame
    bool held = false;
};

class Input {
public:
    static const std::vector<Touch>& touches();
    static const MouseState& mouse();
    /// Whether a finger or the mouse came down in this frame.
    static bool wasPressed();
};

} // namespace skillet
