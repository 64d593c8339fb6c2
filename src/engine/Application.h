/// One run of the game: the scene, the clocks, the preference store and the frame that drives them.
/// Only one application exists at a time. It shares nothing with an earlier one but what the
/// platform kept, and the same seed, clock and inputs give the same run, frame for frame.
#pragma once

#include "platform/Input.h"
#include "platform/Platform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace skillet {

class ComponentRegistry;
class Content;
struct Runtime;

class Application {
public:
    /// The content and the registry must outlive the application.
    Application(const Platform& platform, Content& content, const ComponentRegistry& registry,
                std::uint64_t seed);
    /// Drops the scene without telling its components, as when the process is killed.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Replaces the running scene at once. Like `frame`, it throws `ContentError` on broken
    /// content.
    void openScene(std::string_view name);

    /// Queues an event for the next frame.
    void post(const PointerEvent& event);
    /// Runs one frame, `seconds` of real time after the last one.
    void frame(float seconds);
    /// The application goes to the background, or comes back. No frames run in between. Going,
    /// it returns once everything written so far is on the disk.
    void setPaused(bool paused);
    /// Tells every component, unloads the scene and flushes the preferences, and returns once
    /// everything written is on the disk.
    void quit();

    /// Draws the scene as it stands into a PNG file.
    bool capture(const std::string& file);

    /// Callbacks of components that were abandoned because they used a missing object or index.
    /// The game logs them and carries on; tests require that there are none.
    const std::vector<std::string>& faults() const;

private:
    std::unique_ptr<Runtime> runtime_;
};

} // namespace skillet
