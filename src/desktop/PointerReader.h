/// Turns SDL's mouse and finger events into the game's pointer events.
#pragma once

#include "platform/Input.h"

#include <cstdint>
#include <map>
#include <optional>

union SDL_Event;

namespace skillet {

class PointerReader {
public:
    /// The window's size in the desktop's units, and in real pixels.
    void setSizes(Vec2 points, Vec2 pixels);
    std::optional<PointerEvent> read(const SDL_Event& event);

private:
    std::optional<PointerEvent> readMouse(PointerEvent::Kind kind, std::uint32_t device, int x,
                                          int y);
    std::optional<PointerEvent> readFinger(PointerEvent::Kind kind, const SDL_Event& event);

    Vec2 pixels_{1};
    Vec2 density_{1};
    /// The number of each finger that is down, by device and SDL's own id.
    std::map<std::pair<std::int64_t, std::int64_t>, int> fingers_;
};

} // namespace skillet
