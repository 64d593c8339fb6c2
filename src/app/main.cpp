/*
 * Reads the command line, builds the desktop services and runs the game on them until the window
 * closes. `main` fills the options and hands them to `playLogged`, which opens the content, the
 * disk writer, the data folder and the log; `play` then builds the remaining services, launches
 * the application and enters the frame loop. Errors travel the other way: `playLogged` logs and
 * rethrows them, and `main` prints them and returns 1.
 */
#include "app/CommandLine.h"
#include "app/FrameLoop.h"
#include "app/Game.h"
#include "desktop/AnalyticsFile.h"
#include "desktop/BuiltInAds.h"
#include "desktop/CurlHttp.h"
#include "desktop/FileLog.h"
#include "desktop/Files.h"
#include "desktop/LocalDataFolder.h"
#include "desktop/LocalGameServices.h"
#include "desktop/LocalNotifications.h"
#include "desktop/MixerAudio.h"
#include "desktop/OpenerShare.h"
#include "desktop/SettingsFile.h"
#include "desktop/SqliteStorage.h"
#include "desktop/StartPhases.h"
#include "desktop/StorePageReview.h"
#include "desktop/SystemClock.h"
#include "desktop/SystemOpener.h"
#include "desktop/Window.h"
#include "engine/Application.h"
#include "engine/content/Content.h"
#include "platform/DiskWriter.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <random>

namespace {

using namespace skillet;

// An empty string means that the option was not given; only `content` starts with a usable value.
struct Options {
    std::string data;
    std::string size;
    std::string settings;
    std::string content = defaultContentFolder();
    bool fullscreen = false;
};

void play(const Options& options, const Settings& settings, Content& content,
          LocalDataFolder& files, DiskWriter& writer, const std::string& folder) {
    // Parsed before anything is built, so a bad size ends the run before storage or a window
    // exists.
    const Vec2 size = options.size.empty() ? defaultScreenSize : parseScreenSize(options.size);
    // Locals are destroyed in reverse order, so the application below goes first and the services
    // it was launched with go after it. Keep each service under those it is built from, as
    // `review` and `share` are under `opener`.
    SqliteStorage storage(folder, writer);
    Window window(size, options.fullscreen);
    MixerAudio audio;
    SystemClock clock;
    BuiltInAds ads;
    AnalyticsFile analytics(files, clock);
    LocalNotifications notifications(files, clock);
    LocalGameServices gameServices(files);
    CurlHttp http;
    SystemOpener opener;
    StorePageReview review(opener, settings);
    OpenerShare share(opener);

    const Platform platform{window,    audio,         clock,        storage, ads,
                            analytics, notifications, gameServices, review,  http,
                            files,     writer,        opener,       share,   settings};
    const std::unique_ptr<Application> application =
        launchGame(platform, content, std::random_device{}());
    logStartPhase("game");
    application->openScene(titleScene);
    logStartPhase("title");
    // The title scene is already open by now, so the window does not open on a game without a
    // scene.
    window.open();
    logStartPhase("window");
    runFrameLoop(*application, window, [&] { notifications.deliverDue(showOnDesktop); });
    // Reached only when the loop returns normally; an exception skips it.
    application->quit();
}

/// Everything that goes wrong once the log is open is written there too.
void playLogged(const Options& options, StartClock::time_point began) {
    Settings settings{.dateCheckUrl = "https://www.wikipedia.org/"};
    // The defaults go in as the second argument, so they have to be set before the file is read.
    if (!options.settings.empty()) settings = readSettings(options.settings, settings);
    Content content(options.content);

    const std::string folder = options.data.empty() ? LocalDataFolder::defaultPath() : options.data;
    // Everything that waits for the disk goes through it, and it outlives all that does.
    DiskWriter writer;
    LocalDataFolder files(folder, writer);
    FileLog log(folder);
    logStartPhase("main", began);
    // Settings, content and the data folder are opened before the log, so a failure there reaches
    // standard error alone.
    try {
        play(options, settings, content, files, writer, folder);
    } catch (const std::exception& error) {
        // Standard error is out of sight for most players; the log is what they send us.
        Log::error("The game stops: {}", error.what());
        throw;
    }
}

} // namespace

int main(int argc, char** argv) {
    // Taken before any other work, so that the "main" phase counts from the start of the program.
    const StartClock::time_point began = StartClock::now();
    treatTheFileSizeLimitAsAFullDisk();
    try {
        // Inside the try block because the default content folder is looked up here, and that
        // lookup can throw.
        Options options;
        CLI::App command{"Skilletmoor, a restaurant cooking game", "skilletmoor"};
        command.add_option("--data", options.data, "Where progress is kept")->type_name("DIR");
        command.add_option("--size", options.size, "The size of the window")->type_name("WxH");
        command.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
        command.add_option("--settings", options.settings, "A JSON file of addresses")
            ->type_name("FILE");
        command.add_option("--content", options.content, "Another content folder")
            ->type_name("DIR");
        // This macro returns from `main` by itself on a bad option or on --help, so the game
        // starts only after a successful parse.
        CLI11_PARSE(command, argc, argv);
        playLogged(options, began);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "skilletmoor: " << error.what() << '\n';
        return 1;
    }
}
