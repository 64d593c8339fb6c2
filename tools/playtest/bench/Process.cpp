/*
 * Programs are started with posix_spawn and timed from just before that call on the monotonic
 * clock, which is the same in every process. secondsToFirstFrame() takes the end from a file that
 * the preloaded timer writes, whereas measureStartUp() watches the game's own log and then reads
 * its memory from /proc. Both poll about every millisecond under a time limit, and reap the child
 * before they report that nothing was shown. gameCommand() has to run before a start of the game,
 * as it writes the settings file that the command names.
 */
#include "playtest/bench/Process.h"

#include "desktop/LocalDataFolder.h"
#include "harness/SimulatedServices.h"
#include "platform/DiskWriter.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace skillet {

// Reads the status text word by word and takes the number after each of the two labels: VmRSS:
// 70144 kB becomes 68.5 MiB. If the process has gone there are no words to read, and both figures
// stay 0.
Memory memoryOf(const std::string& process) {
    constexpr double kibPerMiB = 1024;
    Memory memory;
    std::ifstream status("/proc/" + process + "/status");
    for (std::string word; status >> word;) {
        if (word == "VmRSS:") status >> memory.residentMiB;
        if (word == "VmHWM:") status >> memory.peakMiB;
    }
    return {memory.residentMiB / kibPerMiB, memory.peakMiB / kibPerMiB};
}

namespace {

/// The lines "Start phase NAME: T ms", where T is on the clock of every process.
std::vector<std::pair<std::string, double>> phasesOf(const std::string& log,
                                                     std::chrono::steady_clock::time_point start) {
    constexpr std::string_view marker = "Start phase ";
    std::vector<std::pair<std::string, double>> phases;
    // Each step lasts from the one before it, the first from the process's start. With a start at
    // 100 s, steps logged at 100050 ms and 100120 ms give 0.05 s and 0.07 s.
    double last = std::chrono::duration<double>(start.time_since_epoch()).count();
    for (std::size_t at = log.find(marker); at != std::string::npos;
         at = log.find(marker, at + 1)) {
        const std::size_t colon = log.find(": ", at);
        // A name without its colon ends the scan; the steps found so far are kept.
        if (colon == std::string::npos) break;
        const double seconds = std::strtod(log.c_str() + colon + 2, nullptr) / 1000;
        phases.emplace_back(log.substr(at + marker.size(), colon - at - marker.size()),
                            seconds - last);
        last = seconds;
    }
    return phases;
}

std::string nameOf(const std::string& variable) {
    return variable.substr(0, variable.find('='));
}

/// This process's environment, with `over` put in place of the variables of the same names.
std::vector<std::string> environmentWith(const std::vector<std::string>& over) {
    std::vector<std::string> environment = over;
    for (char** variable = environ; *variable; ++variable) {
        if (std::ranges::none_of(
                over, [&](const std::string& set) { return nameOf(set) == nameOf(*variable); }))
            environment.emplace_back(*variable);
    }
    return environment;
}

// The pointers borrow from texts, which must stay alive and unchanged while they are in use.
// posix_spawn finds the end of either list by the closing null.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::string tailOf(const std::string& path) {
    constexpr std::size_t shown = 300;
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    const std::string all = text.str();
    return all.size() > shown ? "..." + all.substr(all.size() - shown) : all;
}

} // namespace

double secondsToFirstFrame(const std::vector<std::string>& command, const std::string& home) {
    using namespace std::chrono_literals;
    using Clock = std::chrono::steady_clock;

    const std::string timer = std::filesystem::read_symlink("/proc/self/exe")
                                  .replace_filename("skilletmoor-first-frame.so");
    if (!std::filesystem::exists(timer)) throw std::runtime_error("there is no " + timer);
    const std::string noted = home + "/first-frame", output = home + "/output";
    // The caller's own sanitizer options are kept in front of the one added.
    const char* sanitizerOptions = getenv("ASAN_OPTIONS");
    std::vector<std::string> environment = environmentWith({
        "LD_PRELOAD=" + timer,
        "SKILLETMOOR_FIRST_FRAME=" + noted,
        "HOME=" + home,
        "XDG_CONFIG_HOME=" + home + "/.config",
        "XDG_DATA_HOME=" + home + "/.local/share",
        "XDG_CACHE_HOME=" + home + "/.cache",
        "XDG_STATE_HOME=" + home + "/.local/state",
        // SDL's and OpenAL's outputs to nothing.
        "SDL_AUDIODRIVER=dummy",
        "ALSOFT_DRIVERS=null",
        // A program built with the address sanitizer wants its runtime loaded first, and the timer
        // comes before it.
        fmt::format("ASAN_OPTIONS={}:verify_asan_link_order=0",
                    sanitizerOptions ? sanitizerOptions : ""),
    });
    if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY"))
        environment.emplace_back("SDL_VIDEODRIVER=dummy");
    std::vector<std::string> arguments = command;

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Has to follow the open, so that stderr joins the file and not the old stdout. tailOf()
    // quotes that file when no frame comes.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    const Clock::time_point start = Clock::now();
    pid_t process = 0;
    const int failure = posix_spawn(&process, command.at(0).c_str(), &files, nullptr,
                                    pointersTo(arguments).data(), pointersTo(environment).data());
    posix_spawn_file_actions_destroy(&files);
    if (failure != 0) throw std::runtime_error("cannot start " + command[0]);

    bool running = true;
    for (; running && !std::filesystem::exists(noted) && Clock::now() - start < 20s;
         std::this_thread::sleep_for(1ms)) {
        // waitpid gives 0 while the child runs. Once it gives the id, the child is reaped and its
        // number may be reused, so the kill below depends on this flag.
        running = waitpid(process, nullptr, WNOHANG) == 0;
    }
    if (running) {
        // Long enough for what it logs of that frame.
        std::this_thread::sleep_for(100ms);
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
    }
    // Looked up again, because a program may show a frame and stop between two looks.
    if (!std::filesystem::exists(noted)) {
        throw std::runtime_error(fmt::format("{} showed no frame{}: {}", command[0],
                                             running ? " in 20 s" : " before it stopped",
                                             tailOf(output)));
    }
    double seconds = 0;
    // The time comes from the timer, so neither the polling nor the pause above adds to it:
    // 5000.35 noted after a start at 5000.10 is 0.25 s.
    std::ifstream(noted) >> seconds;
    return seconds - std::chrono::duration<double>(start.time_since_epoch()).count();
}

std::vector<std::string> gameCommand(const std::string& content, const std::string& folder) {
    DiskWriter writer;
    LocalDataFolder data(folder, writer);
    data.write("settings.json", R"({"dateCheckUrl": ""})");
    // Finishes the write before the command can be used to start the game.
    writer.finish();
    return {std::filesystem::read_symlink("/proc/self/exe").replace_filename("skilletmoor"),
            "--data",
            folder,
            "--settings",
            data.pathOf("settings.json"),
            "--content",
            content};
}

StartUp measureStartUp(const std::string& content) {
    using namespace std::chrono_literals;
    using Clock = std::chrono::steady_clock;

    const TemporaryDirectory folder;
    DiskWriter writer;
    const LocalDataFolder data(folder.path(), writer);
    // The last argument, 0, keeps a driver that the caller has set. The change is to this
    // process's own environment, which the game inherits through environ below.
    if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::vector<std::string> command = gameCommand(content, folder.path());

    const Clock::time_point start = Clock::now();
    pid_t process = 0;
    if (posix_spawn(&process, command[0].c_str(), nullptr, nullptr, pointersTo(command).data(),
                    environ) != 0) {
        throw std::runtime_error("cannot start " + command[0]);
    }
    bool shown = false;
    for (; !shown && Clock::now() - start < 10s; std::this_thread::sleep_for(1ms)) {
        shown = data.read("skilletmoor.log").value_or("").find("first frame is on screen") !=
                std::string::npos;
    }
    StartUp result{std::chrono::duration<double>(Clock::now() - start).count()};
    result.phases = phasesOf(data.read("skilletmoor.log").value_or(""), start);
    std::this_thread::sleep_for(2s);
    result.memory = memoryOf(std::to_string(process));
    // The game is ended and reaped before a missing title is reported, so that failure leaves no
    // process behind.
    kill(process, SIGTERM);
    waitpid(process, nullptr, 0);
    if (!shown) throw std::runtime_error("the game showed no title");
    return result;
}

} // namespace skillet
