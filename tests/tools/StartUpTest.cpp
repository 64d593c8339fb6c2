/*
 * Measures how long the real game takes to show its first picture, and compares each measurement
 * with a second account of the same start. The first test adds up the phases and sets them against
 * the bench's total. The second sets the timer library's note against the game's log.
 */
#include "app/Game.h"
#include "playtest/bench/Process.h"

#include "harness/SimulatedServices.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace skillet {
namespace {

TEST(StartUp, TheRealGameTellsEachStepOfItsStartOnTheBenchsClock) {
    const StartUp start = measureStartUp(defaultContentFolder());
    std::vector<std::string> names;
    double sum = 0;
    for (const auto& [name, seconds] : start.phases) {
        names.push_back(name);
        EXPECT_GE(seconds, 0) << name;
        sum += seconds;
    }
    EXPECT_THAT(names, testing::ElementsAre("main", "game", "title", "window", "first frame"));
    // The bench notices the first frame a little after the game logs it.
    EXPECT_LE(sum, start.secondsToTitle);
    // The phases must account for all but a twentieth of a second of the total, so a step left out
    // of the list would show if it took longer.
    EXPECT_GT(sum, start.secondsToTitle - 0.05);
    EXPECT_GT(start.memory.residentMiB, 0);
}

TEST(StartUp, TheFirstFrameTimerAgreesWithTheGamesOwnLog) {
    const std::filesystem::path timer = std::filesystem::read_symlink("/proc/self/exe")
                                            .replace_filename("skilletmoor-first-frame.so");
    // The library is looked for beside the test program, and the test is skipped where it is
    // absent.
    if (!std::filesystem::exists(timer)) GTEST_SKIP() << "No " << timer << " beside the tests";
    const TemporaryDirectory home;
    const std::string data = home.path() + "/data";
    const double seconds =
        secondsToFirstFrame(gameCommand(defaultContentFolder(), data), home.path());
    EXPECT_GT(seconds, 0);
    EXPECT_LT(seconds, 10);

    // Stays at zero if the file is missing, which the comparison below then reports.
    double noted = 0;
    std::ifstream(home.path() + "/first-frame") >> noted;
    std::ifstream logFile(data + "/skilletmoor.log");
    const std::string log{std::istreambuf_iterator<char>(logFile), {}};
    constexpr std::string_view marker = "Start phase first frame: ";
    const std::size_t at = log.find(marker);
    ASSERT_NE(at, std::string::npos) << log;
    // The log gives milliseconds, so 1500 becomes 1.5. strtod stops at the first character that is
    // not part of the number.
    const double logged = std::strtod(log.c_str() + at + marker.size(), nullptr) / 1000;
    // The timer notes the time as SDL returns, a moment before the game logs it.
    EXPECT_NEAR(noted, logged, 0.02);
}

TEST(StartUp, AProgramThatShowsNoFrameIsAFailure) {
    // This program exits at once without drawing anything, so there is no time to return.
    const TemporaryDirectory home;
    EXPECT_THROW(secondsToFirstFrame({"/bin/true"}, home.path()), std::runtime_error);
}

} // namespace
} // namespace skillet
