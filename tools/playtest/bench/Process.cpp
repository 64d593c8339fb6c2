#include "playtest/bench/Process.h"

#include "desktop/LocalDataFolder.h"
#include "harness/SimulatedServices.h"
#include "platform/DiskWriter.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

namespace skillet {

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
    double last = std::chrono::duration<double>(start.time_since_epoch()).count();
    for (std::size_t at = log.find(marker); at != std::string::npos;
         at = log.find(marker, at + 1)) {
        const std::size_t colon = log.find(": ", at);
        if (colon == std::string::npos) break;
        const double seconds = std::strtod(log.c_str() + colon + 2, nullptr) / 1000;
        phases.emplace_back(log.substr(at + marker.size(), colon - at - marker.size()),
                            seconds - last);
        last = seconds;
    }
    return phases;
}

} // namespace

StartUp measureStartUp(const std::string& content) {
    using namespace std::chrono_literals;
    using Clock = std::chrono::steady_clock;

    const TemporaryDirectory folder;
    DiskWriter writer;
    LocalDataFolder data(folder.path(), writer);
    data.write("settings.json", R"({"dateCheckUrl": ""})");
    writer.finish();
    if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::string game =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("skilletmoor");
    const std::string settings = data.pathOf("settings.json");
    const char* command[] = {game.c_str(),     "--data",    folder.path().c_str(), "--settings",
                             settings.c_str(), "--content", content.c_str(),       nullptr};

    const Clock::time_point start = Clock::now();
    pid_t process = 0;
    if (posix_spawn(&process, command[0], nullptr, nullptr, const_cast<char**>(command), environ) !=
        0) {
        throw std::runtime_error("cannot start " + game);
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
    kill(process, SIGTERM);
    waitpid(process, nullptr, 0);
    if (!shown) throw std::runtime_error("the game showed no title");
    return result;
}

} // namespace skillet
