#pragma once

#include <functional>

namespace skillet {

class Application;
class Window;

/// Runs the application at 60 frames a second until the window is closed. While the window is
/// hidden the application is paused and the loop sleeps.
/// `whileHidden` is called now and then while no frames run.
void runFrameLoop(Application& application, Window& window,
                  const std::function<void()>& whileHidden);

} // namespace skillet
