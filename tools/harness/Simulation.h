/// The real game on a simulated device: no window, sixty frames to each second of a clock that
/// moves with them, and input only through the game's own pointer path. The driver, the playtests
/// and the tests all play through it. Like the application inside it, one exists at a time.
#pragma once

#include "app/CommandLine.h"
#include "app/Game.h"
#include "desktop/OpenerShare.h"
#include "engine/Application.h"
#include "engine/draw/Inspection.h"
#include "harness/SimulatedServices.h"
#include "platform/DiskWriter.h"
#include "platform/Notifications.h"
#include "platform/Settings.h"

namespace skillet {

class Display;
class LocalNotifications;

class Simulation {
public:
    static constexpr int framesPerSecond = 60;

    struct FrameTime {
        /// Real time, which other work on the machine stretches.
        double seconds = 0;
        /// The processor time of the frame's own thread: what the frame cost it, however busy
        /// the machine is. Waits, for the processor, a lock or the drawing workers, are not in it.
        double busySeconds = 0;
    };

    struct Options {
        /// With a folder, progress is kept there as in the game; without one, in memory.
        std::string data;
        std::string content = defaultContentFolder();
        std::uint64_t seed = 1;
        Vec2 size = defaultScreenSize;
        DateTime now = DateTime::of(2026, 3, 2, 10);
        /// A clock of the time zone that `now` is meant in.
        const WallClock* zone = nullptr;
        /// The device is offline unless these name an address.
        Settings settings;
        /// Stored before the first launch.
        PreferenceEntries saved;
        std::string firstScene{titleScene};
        const ComponentRegistry* components = &gameComponents();
        bool drawsEveryFrame = false;
        /// Is told how long each frame took.
        std::function<void(const FrameTime&)> onFrameTimed;
    };

    /// Launches the game and runs its first frame.
    Simulation();
    explicit Simulation(Options options);
    ~Simulation();

    void step(int frames = 1);
    void run(float seconds);
    /// False when the condition still does not hold after that many seconds.
    bool runUntil(const std::function<bool()>& condition, float seconds = 30);
    bool runUntilScene(std::string_view scene, float seconds = 30);
    /// Switches at once, without the loading screen.
    void openScene(std::string_view scene);

    /// A press in one frame and the release in the next.
    void tapAt(Vec2 pixel);
    /// Taps the middle of an object if a tap there would reach it; says whether it did.
    bool tryTap(const SceneObject* object);
    /// Waits up to `patience` seconds for an object whose path ends in `path` to be tappable, and
    /// taps it. Throws, listing what could be tapped instead, when none comes. "(copy)" may be left
    /// out of the path, and so may any steps in the middle: "WinPopup/Next".
    void tap(std::string_view path, float patience = 5);
    /// Over a third of a second.
    void drag(Vec2 from, Vec2 to);

    /// The topmost object on screen that `path` means, as in `tap`.
    std::optional<Sighting> see(std::string_view path) const;
    bool canTap(std::string_view path) const;
    /// Of the object that `path` means; empty when it is not on screen.
    std::string textOf(std::string_view path) const;
    /// Whether any text on screen contains this.
    bool showsText(std::string_view text) const;
    bool shot(const std::string& file);

    /// The application goes to the background, the clock jumps, and it comes back.
    void away(double seconds);
    /// An orderly quit, and a new launch that much later.
    void relaunch(double secondsLater = 0);
    /// The same, but the process dies: what was not flushed is lost.
    void crashAndRelaunch(double secondsLater = 0);
    /// Quits, and writes these entries into the save as another program might, before the start.
    void relaunchEdited(const PreferenceEntries& edits, double secondsLater = 0);
    void quit();

    Application& application() { return *application_; }
    /// Those of every launch so far.
    std::vector<std::string> faults() const;
    /// The entry as it was last flushed.
    std::optional<PreferenceValue> flushed(std::string_view key) const;

    SimulatedClock clock;
    /// Runs while the game is in the background or closed, before the clock moves on: a player
    /// who meanwhile flies to another zone, say.
    std::function<void()> whileAway;
    RecordingAudio audio;
    UnreliableAds ads;
    /// Those that fell due while the game was `away`.
    std::vector<Notification> notificationsShown;
    RecordingOpener opener;

private:
    void launch();
    void close();
    std::optional<Sighting> find(std::string_view path, bool tappable) const;

    OpenerShare share_{opener};
    Options options_;
    DiskWriter writer_;
    std::optional<TemporaryDirectory> temporary_;
    std::unique_ptr<DataFolder> files_;
    std::unique_ptr<PreferenceStorage> storage_;
    std::unique_ptr<Display> display_;
    std::unique_ptr<Analytics> analytics_;
    std::unique_ptr<LocalNotifications> notifications_;
    std::unique_ptr<GameServices> gameServices_;
    std::unique_ptr<Review> review_;
    std::unique_ptr<Http> http_;
    std::unique_ptr<Application> application_;
    std::vector<std::string> earlierFaults_;
    int launches_ = 0;
};

} // namespace skillet
