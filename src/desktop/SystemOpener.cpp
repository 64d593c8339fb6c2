#include "desktop/SystemOpener.h"

#include "desktop/WebAddress.h"
#include "platform/Log.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <thread>

namespace skillet {
namespace {

void launch(std::string target) {
    // The browser outlives the game, so it gets none of its files, its terminal or its signals.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0);
    }
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    std::string program = "xdg-open";
    const std::array<char*, 3> arguments{program.data(), target.data(), nullptr};
    pid_t child = 0;
    const int error =
        posix_spawnp(&child, program.c_str(), &files, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) {
        Log::error("Cannot open {} with {}: {}", target, program,
                   std::generic_category().message(error));
        return;
    }
    Log::info("Opening {}", target);
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

} // namespace

void SystemOpener::openUrl(const std::string& url) {
    if (isWebAddress(url)) {
        launch(url);
    } else {
        Log::info("Not opening \"{}\", which is no web address", url);
    }
}

void SystemOpener::openFile(const std::string& path) {
    // An absolute path cannot be taken for an option or an address.
    std::error_code error;
    const std::filesystem::path file = std::filesystem::canonical(path, error);
    if (error) {
        Log::error("Cannot open {}: {}", path, error.message());
    } else {
        launch(file);
    }
}

} // namespace skillet
