#include "drive/Driver.h"
#include "core/GameTimeManager.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace skillet {
namespace {

using DriverTest = GameTest;
using ::testing::StartsWith;

TEST_F(DriverTest, AnswersABadCommandWithAnErrorAndGoesOn) {
    Driver driver(launch());
    for (const char* line :
         {"", "fly", "step", "step x", "step -1", "tap 1", "look closely", "set k [1]", "set k {",
          "set k 99999999999", "shot /no/such/folder/a.png", "shot /dev/full", "\xff"}) {
        EXPECT_THAT(driver.answer(line), StartsWith(R"({"error":)")) << line;
    }
    EXPECT_EQ(driver.answer("get k"), R"({"value":null})");
    driver.answer(R"(set k "two words")");
    EXPECT_EQ(driver.answer("get k"), R"({"value":"two words"})");
    EXPECT_EQ(driver.answer("step 2"), R"({"scene":"GameStartLayer"})");
    EXPECT_EQ(driver.answer("quit"), "{}");
    EXPECT_EQ(game->flushed("k"), PreferenceValue("two words"));
}

TEST_F(DriverTest, KeepsTheDigitsOfItsNumbers) {
    Driver driver(launch());
    EXPECT_EQ(driver.answer("set k 0.1"), R"({"value":0.1})");
    const DateTime before = game->clock.now();
    driver.answer("away 31536001");
    EXPECT_EQ(game->clock.now().secondsSince(before), 31536001);
}

TEST_F(DriverTest, APromptServerIsHeardAtOnceAndItsDateReadInTheLocalZone) {
    struct FarEast : SimulatedClock {
        FarEast() : SimulatedClock({}) {}
        DateTime toLocal(DateTime universal) const override {
            return universal.plusSeconds(9 * 3600);
        }
    };
    static const FarEast zone;
    LoopbackServer server;
    Simulation::Options options{.now = DateTime::of(2026, 3, 2, 5), .zone = &zone};
    options.settings.dateCheckUrl =
        server.route("/", {.headers = {{"Date", "Sun, 01 Mar 2026 20:00:00 GMT"}}});
    Simulation online(options);
    online.step(2);
    EXPECT_FALSE(GameTimeManager::isCheckingTime);
    EXPECT_TRUE(GameTimeManager::isTimeOk);
}

} // namespace
} // namespace skillet
