/*
 * Each turn polls the window, settles whether the game is paused, then either calls `whileHidden`
 * or posts the pointer events, runs one frame and sleeps until the next slot.
 */
#include "app/FrameLoop.h"

#include "desktop/Window.h"
#include "engine/Application.h"

#include <chrono>
#include <thread>

namespace skillet {

void runFrameLoop(Application& application, Window& window,
                  const std::function<void()>& whileHidden) {
    using Clock = std::chrono::steady_clock;
    constexpr std::chrono::nanoseconds framePeriod{1'000'000'000 / 60};

    // Starting one period back gives the first frame a step of about 1/60 s instead of nearly
    // zero.
    Clock::time_point lastFrame = Clock::now() - framePeriod;
    Clock::time_point nextFrame = Clock::now();
    for (bool paused = false;;) {
        const Window::Events events = window.pollEvents(paused);
        if (events.quit) return;
        if (events.hidden != paused) {
            paused = events.hidden;
            application.setPaused(paused);
            // Without this reset the first frame after a pause would get the whole hidden time as
            // its step.
            lastFrame = Clock::now() - framePeriod;
        }
        if (paused) {
            whileHidden();
            // Pointer events that were polled while the window is hidden are dropped here.
            continue;
        }

        for (const PointerEvent& event : events.pointers) application.post(event);
        const Clock::time_point now = Clock::now();
        application.frame(std::chrono::duration<float>(now - lastFrame).count());
        lastFrame = now;

        // A late frame moves the schedule rather than hurrying the frames after it.
        nextFrame = std::max(nextFrame + framePeriod, Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

} // namespace skillet
