/// The game's window, and the source of its input. It paints with the graphics card where there is
/// a real one, and then waits for the screen's refresh; otherwise it paints in software and leaves
/// the pace to the frame loop.
#pragma once

#include "desktop/RasterDisplay.h"
#include "platform/Input.h"

namespace skillet {

class Window : public RasterDisplay {
public:
    /// Throws `std::runtime_error` when there is no display.
    Window(Vec2 size, bool fullscreen);
    ~Window() override;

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
