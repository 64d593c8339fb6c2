/*
 * Makes up one run for every restaurant, level and tier, draws them all in one chart and passes
 * the drawing to the same check that the content's own drawings must satisfy. No level is played,
 * as the results are filled in by hand.
 */
#include "playtest/levels/MarginChart.h"
#include "core/GameData.h"
#include "engine/content/XmlNode.h"
#include "playtest/content/Rules.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace skillet {
namespace {

using MarginChartTest = GameTest;

TEST_F(MarginChartTest, IsDrawnWholeByTheGamesOwnRasteriser) {
    launch();
    std::vector<LevelRun> runs;
    for (const int restaurant : GameData::restaurantUnlockOrder) {
        const int levels = GameData::LevelsInRestaurants.at(GameData::positionOf(restaurant));
        for (int level = 0; level < levels; ++level) {
            for (int tier = 0; tier < Levels::tiers; ++tier) {
                LevelRun& run = runs.emplace_back(LevelRun{.choice = {restaurant, level, tier}});
                run.report.target = 100;
                // Gives each tier a margin of its own: 130 against a target of 100 for tier 0, and
                // 110 for tier 2.
                run.report.reached = 130 - 10 * tier;
            }
        }
    }
    const std::string chart = drawMarginChart(runs);
    Problems problems;
    checkDrawing(XmlNode::parseDocument(chart, "margins.svg"), problems);
    EXPECT_THAT(problems, testing::IsEmpty());
    // The title, the key, and a name, a scale and the level numbers for each restaurant.
    EXPECT_GT(std::ranges::count(chart, '\n'), 100);
}

} // namespace
} // namespace skillet
