#include "drive/Driver.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace skillet {
namespace {

using DriverTest = GameTest;
using ::testing::StartsWith;

TEST_F(DriverTest, AnswersABadCommandWithAnErrorAndGoesOn) {
    Driver driver(launch());
    for (const char* line :
         {"", "fly", "step", "step x", "step -1", "tap 1", "look closely", "set k [1]", "set k {",
          "set k 99999999999", "shot /no/such/folder/a.png", "\xff"}) {
        EXPECT_THAT(driver.answer(line), StartsWith(R"({"error":)")) << line;
    }
    EXPECT_EQ(driver.answer("get k"), R"({"value":null})");
    driver.answer(R"(set k "two words")");
    EXPECT_EQ(driver.answer("get k"), R"({"value":"two words"})");
    EXPECT_EQ(driver.answer("step 2"), R"({"scene":"GameStartLayer"})");
    EXPECT_EQ(driver.answer("quit"), "{}");
    EXPECT_EQ(game->flushed("k"), PreferenceValue("two words"));
}

} // namespace
} // namespace skillet
