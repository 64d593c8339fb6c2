/// The fingers on the screen, followed by the mouse's primary button as one more.
#pragma once

#include "engine/PerRun.h"
#include "engine/input/Touches.h"

#include <optional>

namespace skillet {

class InputHelper {
public:
    static std::vector<Touch> GetTouches();

private:
    /// Exists while the button is down and in the frame of its release.
    static inline std::optional<Touch>& lastFakeTouch = perRun<std::optional<Touch>>();
};

} // namespace skillet
