/// The game's window, and the source of its input. It paints with the graphics card where there is
/// a real one, and then waits for the screen's refresh; otherwise it paints in software and leaves
/// the pace to the frame loop.
#pragma once

#include "desktop/RasterDisplay.h"
#include "platform/Input.h"

namespace skillet {

class Window : public RasterDisplay {
public:
    /// A window on the full screen opens at once, since its size is the display's. Any other waits
    /// for `open` or the first frame, so that the first scene can be laid out and its pictures
    /// begun while the display is reached.
    Window(Vec2 size, bool fullscreen);
    ~Window() override;

    /// Reaches the display and shows the window, unless it is open. Throws `std::runtime_error`
    /// when there is no display.
    void open();

    struct Events {
        std::vector<PointerEvent> pointers;
        bool hidden = false; ///< hidden or minimised now
        bool quit = false;   ///< closed, interrupted or terminated
    };
    /// With `wait`, blocks for up to a quarter of a second until something happens.
    Events pollEvents(bool wait);

    Vec2 size() const override;
    bool wantsFrames() const override { return true; }
    void present(const DrawList& frame) override;
    void keepAwake(bool awake) override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace skillet
