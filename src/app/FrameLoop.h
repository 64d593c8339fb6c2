#pragma once

namespace skillet {

class Application;
class Window;

/// Runs the application at 60 frames a second until the window is closed. While the window is
/// hidden the application is paused and the loop sleeps.
void runFrameLoop(Application& application, Window& window);

} // namespace skillet
