/*
 * Lets the automatic player loose on real levels and checks its reports, then checks the rules
 * that judge many such reports and a restaurant's table. The first three tests play through a
 * launched game. The last two feed hand-made runs or an altered menu straight to findFailures and
 * findTableProblems.
 */
#include "autoplayer/Autoplayer.h"
#include "core/GameData.h"
#include "core/SharedPreferences.h"
#include "harness/Progress.h"
#include "playtest/content/TableRules.h"
#include "playtest/levels/Verdict.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace skillet {
namespace {

using AutoplayerTest = GameTest;
using Result = LevelReport::Result;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

TEST_F(AutoplayerTest, WinsInEveryKitchenWithinItsTapRate) {
    for (const int restaurant : GameData::restaurantUnlockOrder) {
        SCOPED_TRACE(restaurant);
        // Levels count from zero, so the last is one less than their number.
        const int last = GameData::LevelsInRestaurants.at(GameData::positionOf(restaurant)) - 1;
        enterLevel(launch(), {restaurant, last});
        const LevelReport report = Autoplayer(*game, Skill::steady()).play();
        EXPECT_EQ(report.result, Result::Win);
        EXPECT_THAT(report.problems, IsEmpty());
        // Allows at most two taps for each second played.
        EXPECT_LE(static_cast<float>(report.taps), 2 * report.seconds);
    }
}

TEST_F(AutoplayerTest, DeclinesEveryContinueAndLosesWhenIdle) {
    // Out of time, out of customers, and a customer lost where none may be.
    for (const int level : {8, 7, 12}) {
        SCOPED_TRACE(level);
        enterLevel(launch(), {6, level});
        const LevelReport report = Autoplayer(*game, Skill::named("idle")).play();
        EXPECT_EQ(report.result, Result::Lose);
        EXPECT_EQ(report.taps, 0);
        // Level 12 is the one lost by breaking its condition. The other two run out of time or
        // customers with the condition still kept.
        EXPECT_EQ(report.keptCondition, level != 12);
    }
}

TEST_F(AutoplayerTest, ReportsAnOrderThatCannotBeMadeAndALevelThatNeverEnds) {
    enterLevel(launch(), {6, 1});
    GameData::customersOrder.front() = "MD3D4";
    // With patience frozen, the customer whose order cannot be made does not give up, so the level
    // can reach no result and is reported as stuck.
    prefs().setFlag(SharedPreferences::isPatienceFreezed);
    const LevelReport report = Autoplayer(*game, Skill::steady()).play();
    EXPECT_THAT(report.problems, ElementsAre(HasSubstr("MD3D4")));
    EXPECT_EQ(report.result, Result::Stuck);
}

TEST_F(AutoplayerTest, TheVerdictForgivesOneLossInTenButNotABrokenConditionBesides) {
    launch();
    std::vector<LevelRun> runs;
    for (int seed = 1; seed <= 10; ++seed)
        runs.push_back({.choice = {1, 7, 2}, .seed = seed, .report = {.result = Result::Win}});
    // One loss among ten runs is accepted. The broken condition is then put on index 5, which
    // carries seed 6, the seed the message must name.
    runs[3].report.result = Result::Lose;
    EXPECT_THAT(findFailures(runs), IsEmpty());
    runs[5].report.keptCondition = false;
    EXPECT_THAT(findFailures(runs), Contains(HasSubstr("seed 6, restaurant 1 level 7 tier 2")));
}

TEST_F(AutoplayerTest, TheTableRulesCatchMonotonyAndLeanWinnings) {
    launch();
    Restaurant menu = GameData::restaurant(6);
    EXPECT_THAT(findTableProblems(menu), IsEmpty());
    // Levels 5, 6 and 7 become equal to level 0, so level 7 is the third alike in a row. The menu
    // passed before this change, so the problems come from it.
    menu.levels[5] = menu.levels[6] = menu.levels[7] = menu.levels[0];
    const auto problems = findTableProblems(menu);
    EXPECT_THAT(problems, Contains(HasSubstr("level 7: the third level in a row")));
    EXPECT_THAT(problems, Contains(HasSubstr("the winnings so far do not pay")));
}

} // namespace
} // namespace skillet
