/*
 * Starts the real game as a child process with an empty content folder, then checks its exit code
 * and the log in its data folder.
 */
#include "desktop/Files.h"
#include "desktop/ScratchFolder.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace skillet {
namespace {

/// The game itself, in a folder of its own, with everything that the player does not see made
/// quiet.
int runGame(const ScratchFolder& folder, const std::string& content) {
    // The link leads to the running test binary, so the game must lie in the same folder under
    // this name.
    const std::string program =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("skilletmoor");
    const std::string data = folder / "data";
    const pid_t child = fork();
    if (child == 0) {
        // Set after the fork, so the test process keeps its own environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        freopen("/dev/null", "w", stderr);
        execl(program.c_str(), program.c_str(), "--data", data.c_str(), "--content",
              content.c_str(), nullptr);
        // Reached only if `execl` fails; 127 cannot be mistaken for the expected 1.
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A game killed by a signal has no exit code and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(GameProgram, WritesWhatStopsItIntoTheLog) {
    const ScratchFolder folder;
    const std::string content = folder / "no content";
    std::filesystem::create_directories(content);
    EXPECT_EQ(runGame(folder, content), 1);
    EXPECT_THAT(readFile(folder / "data/skilletmoor.log").value_or(""),
                testing::HasSubstr("error: The game stops: there is no scene"));
}

} // namespace
} // namespace skillet
