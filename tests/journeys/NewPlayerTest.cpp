/*
 * Lets a simulated player work through the opening levels on a phone-sized and a tablet-sized
 * screen, and checks that the lessons carry it to its first upgrades even when it keeps leaving.
 * Each step of the player may add a line to the diary, which the tests read to learn what it did.
 * Progress is judged by the saved upgrades, keys and finished tips.
 */
#include "support/GameTest.h"

#include "core/SharedPreferences.h"
#include "playtest/campaign/Player.h"
#include "tutorials/map/TutorialLevelScreen.h"

namespace skillet {
namespace {

using Keys = SharedPreferences;

class NewPlayerTest : public GameTest, public ::testing::WithParamInterface<std::string_view> {
protected:
    void SetUp() override {
        launch({.size = parseScreenSize(GetParam())});
        player.emplace(*game, dice, [this](const std::string& entry) { diary.push_back(entry); });
    }

    static int upgradeOf(itemNameInCode item) { return GameData::upgradeLevel(item, 0); }

    // The fixed seed makes the player's choices repeat from run to run.
    RandomSource dice{3};
    std::optional<Player> player;
    std::vector<std::string> diary;
};

// The MP upgrade ends the loop, so the MB upgrade and exactly three keys must already be there by
// then.
TEST_P(NewPlayerTest, TheHandsLeadThroughTheFirstLevelsToBothFirstUpgrades) {
    while (upgradeOf(itemNameInCode::MP) == 0) player->step();

    EXPECT_EQ(upgradeOf(itemNameInCode::MB), 1);
    EXPECT_EQ(Belongings::now().keys, 3);
    EXPECT_TRUE(prefs().isSet(Keys::DirectedGamePlay));
    for (const MapTip::Id tip : {MapTip::FirstRestaurant, MapTip::SecondLevel, MapTip::CoinsTarget,
                                 MapTip::OpenUpgrades, MapTip::SecondUpgrade})
        EXPECT_TRUE(TutorialLevelScreen::isDone(tip)) << tip;
    // It never had to find the restaurant or anything about upgrades for itself.
    EXPECT_THAT(diary, ::testing::Not(::testing::Contains(
                           ::testing::ContainsRegex("^taps .*(Land|Upgrade)"))));
}

TEST_P(NewPlayerTest, LeavingAtEveryStepOfTheLessonsNeverBarsTheWay) {
    std::set<std::string> interrupted;
    while (Belongings::now().keys < 4) {
        player->step();
        // The set lets each distinct lesson text interrupt the player once. Without it, a text
        // read again after the return would send the player away again.
        if (!diary.empty() && diary.back().starts_with("reads") &&
            interrupted.insert(diary.back()).second)
            player->leave(60);
    }
    EXPECT_GE(interrupted.size(), 12);
    EXPECT_GE(upgradeOf(itemNameInCode::MB), 1);
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, NewPlayerTest, ::testing::Values("1334x750", "1024x768"));

} // namespace
} // namespace skillet
