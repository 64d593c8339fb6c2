/*
 * Gives the parsers of the level table and of the restaurant file both good and broken text. A
 * good table must put each column in its field; a broken text must throw a ContentError that names
 * the file, the line and the value at fault. Level tables are parsed from memory, while restaurant
 * files are written to a temporary folder and loaded through Content.
 */
#include "core/data/MegaGameData.h"
#include "engine/content/Content.h"
#include "harness/SimulatedServices.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace skillet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

const std::string twoTiers = "# A comment\n"
                             "0 | 0 | 2 | 40 coins | 3 customers | - | 6 | 70 | - | 1 2 1\n"
                             "0 | 1 | 2 | 40 coins | 3 customers | - | 6 | 70 | - | 1 2 1\n";
// A valid row. The table of mistakes edits it by searching for pieces of its text, so a change
// here has to keep those pieces.
const std::string lastTier =
    "0 | 2 | 2 | 5 likes | 90 seconds | no-loss | 4 | 55 | 30% MD2 of 23 | 1 321 2 4";

TEST(LevelTable, ReadsEveryColumn) {
    // The carriage return must not stick to the last column.
    const auto levels = parseLevels(twoTiers + lastTier + "\r\n", "levels.txt");
    ASSERT_EQ(levels.size(), 1U);
    EXPECT_EQ(levels[0].KeyAtStar, 2);
    const StarData& tier = levels[0].StarsData[2];
    EXPECT_EQ(
        std::tuple(nameOf(tier.objectiveType), nameOf(tier.limitType), nameOf(tier.conditionType)),
        std::tuple("likes", "time", "nlc"));
    EXPECT_EQ(std::tuple(tier.objective, tier.limit, tier.customerIntervals, tier.customerWaitTime),
              std::tuple(5, 90, 4, 55));
    // Each digit of a customer is one item, in order: 321 gives 3, 2, 1.
    EXPECT_THAT(tier.CustomerOrder.at(1).CustomerOrder, ElementsAre(3, 2, 1));
    const SpawnPercent& forced = tier.FoodSpawn;
    EXPECT_EQ(std::tuple(forced.percent, nameOf(forced.FoodName)), std::tuple(30, "MD2"));
    // The 23 in the row is a list of order sizes, 2 and 3, not a number.
    for (const int size : {1, 2, 3, 4}) EXPECT_EQ(forced.appliesTo(size), size == 2 || size == 3);
}

TEST(LevelTable, NamesTheLineAndTheValueOfAMistake) {
    const std::array<std::string, 3> mistakes[] = {
        {"0 | 2", "1 | 2", "level=\"1\""},
        {"2 | 5", "3 | 5", "key=\"3\""},
        {"likes", "hugs", "target=\"5 hugs\""},
        {"30%", "130%", "forced=\"130%"},
        {"321", "351", "customers=\"1 351"},
        {"321", "3211", "customers=\"1 3211"},
        {"1 321 ", "", "customers=\"2 4\""},
        {"seconds", "customers", "customers=\"1 321 2 4\": 4 customers, but the limit is 90"},
        {"| 55", "", "expected 10 columns"},
        {"0 |", "#", "level 0 lacks tier 2"},
    };
    for (const auto& [right, wrong, message] : mistakes) {
        std::string line = lastTier;
        // Replaces the first match only. Putting # for "0 |" turns the whole row into a comment,
        // which is why the level then lacks its tier 2.
        line.replace(line.find(right), right.size(), wrong);
        EXPECT_THAT([&] { parseLevels(twoTiers + line, "levels.txt"); },
                    ThrowsMessage<ContentError>(HasSubstr("levels.txt:4: " + message)));
    }
}

TEST(RestaurantFile, NamesTheLineAndTheValueOfAMistake) {
    const TemporaryDirectory folder;
    const std::string home = folder.path() + "/data/restaurants/test";
    std::filesystem::create_directories(home);
    const std::pair<std::string, std::string> mistakes[] = {
        {R"(<pool parts="2" codes="MD1, MD1D2"/>)", "codes=\"MD1, MD1D2\""},
        {R"(<ingredient code="M" price="1, 2"/>)", "price=\"1, 2\""},
        {R"(<ingredient code="Q" price="1, 2, 3"/>)", "code=\"Q\""},
        {R"(<machine code="MB" name="Oven" costs="1, 2" picture="gone"/>)", "picture=\"gone\""},
    };
    for (const auto& [element, message] : mistakes) {
        std::ofstream(home + "/restaurant.xml")
            << "<restaurant name='Test' number='6' keysRequired='0'>\n"
            << element << "</restaurant>";
        EXPECT_THAT([&] { Content(folder.path()).get<MegaGameData>("test"); },
                    ThrowsMessage<ContentError>(HasSubstr("restaurant.xml:2: " + message)));
    }
}

} // namespace
} // namespace skillet
