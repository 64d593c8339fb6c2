/*
 * Tests the driver, which answers each line of text with a line of JSON, first inside the test's
 * process and then as a program of its own. The program test forks, limits the size of the files
 * the child may write, feeds it commands from a file and reads its answers through a pipe.
 */
#include "drive/Driver.h"
#include "core/GameTimeManager.h"
#include "desktop/Files.h"
#include "desktop/ScratchFolder.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

namespace skillet {
namespace {

using DriverTest = GameTest;
using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST_F(DriverTest, AnswersABadCommandWithAnErrorAndGoesOn) {
    Driver driver(launch());
    for (const char* line :
         {"", "fly", "step", "step x", "step -1", "tap 1", "look closely", "set packageURL [1]",
          "set packageURL {", "set coinsCount 99999999999", "set k 1", "get k",
          "shot /no/such/folder/a.png", "shot /dev/full", "\xff"}) {
        EXPECT_THAT(driver.answer(line), StartsWith(R"({"error":)")) << line;
    }
    // Shows that the malformed attempts to set this key above left nothing behind.
    EXPECT_EQ(driver.answer("get packageURL"), R"({"value":null})");
    driver.answer(R"(set packageURL "two words")");
    EXPECT_EQ(driver.answer("get packageURL"), R"({"value":"two words"})");
    EXPECT_EQ(driver.answer("step 2"), R"({"scene":"GameStartLayer"})");
    EXPECT_EQ(driver.answer("quit"), "{}");
    EXPECT_EQ(game->flushed("packageURL"), PreferenceValue("two words"));
}

TEST_F(DriverTest, KeepsTheDigitsOfItsNumbers) {
    Driver driver(launch());
    EXPECT_EQ(driver.answer("set RestLifeTimer 0.1"), R"({"value":0.1})");
    const DateTime before = game->clock.now();
    // A year of 365 days and one second. At this size a float can hold even numbers only, so the
    // last digit is lost if the number passes through one.
    driver.answer("away 31536001");
    EXPECT_EQ(game->clock.now().secondsSince(before), 31536001);
}

TEST_F(DriverTest, APromptServerIsHeardAtOnceAndItsDateReadInTheLocalZone) {
    struct FarEast : SimulatedClock {
        FarEast() : SimulatedClock({}) {}
        DateTime toLocal(DateTime universal) const override { return universal.inZone(9 * 3600); }
    };
    // The options hold its address, so it has to outlive the simulation.
    static const FarEast zone;
    LoopbackServer server;
    Simulation::Options options{.now = DateTime::of(2026, 3, 2, 5), .zone = &zone};
    // 20:00 GMT plus the zone's nine hours is 05:00 on the next day, which is exactly the
    // simulated time. Read without the zone, the server's date would be nine hours off.
    options.settings.dateCheckUrl =
        server.route("/", {.headers = {{"Date", "Sun, 01 Mar 2026 20:00:00 GMT"}}});
    Simulation online(options);
    online.step(2);
    EXPECT_FALSE(GameTimeManager::isCheckingTime);
    EXPECT_TRUE(GameTimeManager::isTimeOk);
}

/// The driver program started as a shell would start it after `ulimit -f`, which leaves the
/// signal of that limit at its default.
TEST(DriverProgram, GoesOnPastAFileSizeLimitAsPastAFullDisk) {
    const ScratchFolder folder;
    // The value alone is 100 KiB, more than the 64 KiB limit set below, so the preferences cannot
    // be saved.
    const std::string commands =
        folder.write("commands", "set packageURL \"" + std::string(100 << 10, 'x') +
                                     "\"\naway 1\nstep 2\nget coinsCount\nquit\n");
    const std::string program =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("skilletmoor-drive");
    const std::string data = folder / "data";
    int answers[2];
    ASSERT_EQ(pipe(answers), 0);
    const pid_t child = fork();
    if (child == 0) {
        dup2(open(commands.c_str(), O_RDONLY), STDIN_FILENO);
        dup2(answers[1], STDOUT_FILENO);
        // An ignored signal stays ignored across exec, so the default is restored here in case the
        // test's own process ignores it.
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit tight{64 << 10, 64 << 10};
        setrlimit(RLIMIT_FSIZE, &tight);
        execl(program.c_str(), program.c_str(), "--data", data.c_str(), nullptr);
        // Reached only if exec fails. It leaves at once, without running the exit handlers copied
        // from the parent.
        _exit(127);
    }
    // While the parent held this end open, the read loop would never see the end of the output.
    close(answers[1]);
    std::string output;
    char buffer[4096];
    for (ssize_t size; (size = read(answers[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, size);
    close(answers[0]);
    int status = 0;
    // Waits after the pipe is drained, because a child blocked on a full pipe would never exit.
    waitpid(child, &status, 0);

    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // One answer for each of the five commands, so the failed save silenced none.
    EXPECT_EQ(std::ranges::count(output, '\n'), 5);
    EXPECT_THAT(readFile(data + "/skilletmoor.log").value_or(""),
                HasSubstr("Cannot save to " + data + "/preferences.db"));
}

} // namespace
} // namespace skillet
