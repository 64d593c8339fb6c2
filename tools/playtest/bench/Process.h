/// Measurements of whole processes.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace skillet {

struct Memory {
    double residentMiB = 0;
    double peakMiB = 0;
};

/// `process` is a process id, or "self".
Memory memoryOf(const std::string& process = "self");

struct StartUp {
    double secondsToTitle = 0;
    /// The steps that the game logs on its way, each with the seconds from the last one (the first
    /// from the start of the process), in the order taken.
    std::vector<std::pair<std::string, double>> phases;
    /// Once the title has been up for a while.
    Memory memory;
};

/// The command that starts the real game on `folder`, a data folder that it leaves off the network.
std::vector<std::string> gameCommand(const std::string& content, const std::string& folder);

/// Starts the real game on an empty data folder: in a window if there is a display, else unseen.
StartUp measureStartUp(const std::string& content);

/// Starts a program as a new user would, with `home` as its home and its XDG folders, its sound
/// going nowhere and the first-frame timer (FirstFrame.c, beside this program) preloaded, which
/// leaves the time on the clock in `home`/first-frame. Kills it soon after it has put a frame on
/// screen, and returns the seconds from its start until then. Without a display, SDL's windows are
/// unseen.
double secondsToFirstFrame(const std::vector<std::string>& command, const std::string& home);

} // namespace skillet
