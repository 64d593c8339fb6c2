#include "app/Game.h"
#include "playtest/bench/Process.h"

#include <gmock/gmock.h>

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
    EXPECT_GT(sum, start.secondsToTitle - 0.05);
    EXPECT_GT(start.memory.residentMiB, 0);
}

} // namespace
} // namespace skillet
