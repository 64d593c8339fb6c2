/*
 * Plays the daily challenges through the map's popup and through DailyChallengeSystem: how days
 * follow each other, how progress is counted and rewards are paid, and which challenges are
 * offered at all. Most tests save a day count, open the map so that a day begins, then move the
 * clock or change preferences and read the popup or the system again. The last tests go through
 * the tables of days and kinds and hold what they can draw or pay against the bounds that a loaded
 * save must keep.
 */
#include "core/SavedBounds.h"
#include "core/data/RewardFigures.h"
#include "frontend/map/ResSceneControler.h"
#include "services/achievements/Achievements.h"
#include "services/challenges/ChallengeDays.h"
#include "services/challenges/ChallengeKinds.h"
#include "services/challenges/DailyChallengeSystem.h"
#include "support/RewardTest.h"

namespace skillet {
namespace {

class ChallengesTest : public RewardTest {
protected:
    // Saves the day before, because opening the map begins the next one: openDay(5) stores a count
    // of 4. The entries are taken by value, so the caller's list stays unchanged and can serve
    // again.
    void openDay(int day, PreferenceEntries saved = {}) {
        saved.emplace_back("C_DayCount", day - 1);
        openMap(saved);
        openTab();
    }
    void openTab() {
        ResSceneControler::Instance->OpenChallengePopup();
        game->run(0.6f);
    }
    static DailyChallengeSystem& today() { return *DailyChallengeSystem::instance; }
};

TEST_F(ChallengesTest, TheDaysFollowEachOtherAsTheyEndAndBeginAgainAfterTheLast) {
    openMap();
    for (int day = 1; day <= ChallengeDay::count; ++day) {
        ASSERT_EQ(today().chalDay, day);
        EXPECT_EQ(today().activeChal.size(), ChallengeDay::numbered(day).offers.size());
        EXPECT_EQ(prefs().isSet(SharedPreferences::C_IsStackWins), day == 8);
        // TimeLimit is in hours. Stopping 30 seconds short and running one second leaves 29, so
        // the day must still be the same; the 60 seconds after that end it.
        game->away(today().activeChal.at(0).TimeLimit * 3600 - 30);
        game->run(1);
        ASSERT_EQ(today().chalDay, day);
        game->away(60);
        game->run(1);
    }
    EXPECT_EQ(today().chalDay, 1);
}

TEST_F(ChallengesTest, ProgressCountsFromAcceptanceAndTheLastAcceptClosesThePopup) {
    openDay(5);
    // Served before the challenge is accepted, so the 500 dishes must not count and the label
    // starts from 0.
    prefs().setInt(SharedPreferences::C_DishesServed, 500);
    game->tap("Challenge1/Accept");
    EXPECT_EQ(game->textOf("Challenge1/Progress/Label"),
              "0/" + std::to_string(prefs().getInt(SharedPreferences::CAN_Dishes)));
    EXPECT_FALSE(game->canTap("Challenge1/Collect"));
    game->tap("Challenge2/Accept");
    game->run(1);
    game->tap("Challenge3/Accept");
    game->run(1);
    EXPECT_FALSE(game->see("AchievementsPopup/BG"));
}

TEST_F(ChallengesTest, ARewardIsPaidOnceEvenWhenTheDayIsLookedUpAgain) {
    openDay(5);
    for (const char* row : {"Challenge1/Accept", "Challenge2/Accept", "Challenge3/Accept"})
        game->tap(row);
    game->run(1);
    prefs().setInt(SharedPreferences::C_Likes, 40);
    const int before = boosters();
    openTab();
    game->tap("Challenge3/Collect");
    game->tap("ChallengeReward/OK");
    EXPECT_EQ(boosters(), before + 1);
    EXPECT_EQ(minutesOfUnlimitedLives(), 30);

    // Looks the same day up again, as a new start would. The count of 40 and the collected state
    // must survive it, or the reward could be collected twice.
    today().start(today().Init());
    game->tap("AchievementsPopup/Close");
    game->run(1);
    openTab();
    EXPECT_EQ(prefs().getInt(SharedPreferences::C_Likes), 40);
    EXPECT_EQ(game->textOf("Challenge3/Collect/Label"), "Done");
    EXPECT_FALSE(game->canTap("Challenge3/Collect"));
}

TEST_F(ChallengesTest, AnOpenTabChangesWithTheDay) {
    openDay(1);
    game->away(25 * 3600);
    game->run(1);
    EXPECT_EQ(game->textOf("Challenge1/Title"), "Service Expert");
}

TEST_F(ChallengesTest, TheKitchenChallengeIsDoneWhenTheKitchenThatItNamesIs) {
    // The challenge names kitchen 8 when it is accepted. The latest restaurant is changed to 0
    // further down, so the progress of 3 can only come from the kitchen that was remembered.
    openDay(3, {{"latestUnlockedRestaurant", 8}});
    game->tap("Challenge1/Accept");
    EXPECT_EQ(DailyChallengeSystem::GetProgressAmount(6), 0);
    prefs().setInt(SharedPreferences::C_KFullyUpgrade.at(8), 1);
    prefs().setInt(SharedPreferences::latestUnlockedRestaurant, 0);
    EXPECT_EQ(DailyChallengeSystem::GetProgressAmount(6), 3);
    EXPECT_EQ(today().activeChal.at(0).AmountNeeded, 3);
}

TEST_F(ChallengesTest, WhatCanNoLongerBeDoneIsNotOffered) {
    // The two saves lie one level apart: from 222 the eight wins can still be had, from 223 they
    // cannot and the day is left empty.
    openDay(1, {{"HighestUnlockedLevel", 223}});
    EXPECT_TRUE(game->showsText("No challenges today."));

    openDay(1, {{"HighestUnlockedLevel", 222}});
    EXPECT_EQ(game->textOf("Challenge1/Description"), "Win 8 Levels in 24 Hours");

    // The first achievement is at tier 2 and the others are at 3, which leaves a single tier to
    // earn.
    PreferenceEntries oneTierLeft;
    for (int id = 1; id <= Achievement::count; ++id) {
        oneTierLeft.emplace_back("AchievementLevel" + std::to_string(id), id == 1 ? 2 : 3);
    }
    openDay(9, oneTierLeft);
    EXPECT_EQ(today().activeChal.size(), 2U);
}

TEST_F(ChallengesTest, NoDayBeginsBeforeTheSixthLevel) {
    openMap({{"HighestUnlockedLevel", 4}});
    show("AchievementsPopup");
    EXPECT_FALSE(game->canTap("ChallengesTab"));
    EXPECT_EQ(prefs().getInt(SharedPreferences::C_DayCount), 0);
}

TEST_F(ChallengesTest, UnlimitedLivesAddUpAndRunOut) {
    openMap();
    // 60 and 30 minutes make 90. After 80 of them 10 are left, and 11 more end the time. The
    // quarter hour added then gives a full 15, with nothing taken off for the minute overrun.
    DailyChallengeSystem::AddUnlimitedLife(1);
    DailyChallengeSystem::AddUnlimitedLife(0.5);
    game->away(80 * 60);
    game->step();
    EXPECT_EQ(minutesOfUnlimitedLives(), 10);
    game->away(11 * 60);
    game->step();
    EXPECT_FALSE(prefs().isSet(SharedPreferences::isUnlimitedLifeActive));
    DailyChallengeSystem::AddUnlimitedLife(0.25);
    EXPECT_EQ(minutesOfUnlimitedLives(), 15);
}

TEST(ChallengeRewardTest, ReadsItsPartsAndLeavesOutTheGemsOfThreeAfterAWin) {
    // The bar separates the rewards by position and the plus sign joins the parts of one. Position
    // 1 gives 5 gems and half an hour; the keys and the malformed "2x" are dropped. A position
    // past the end gives an empty reward.
    EXPECT_EQ(Reward::parse("1_life|5_gems+0.5_life+3_keys+2x_booster", 1),
              (Reward{.gems = 5, .hours = 0.5}));
    EXPECT_EQ(Reward::parse("1_life", 1), Reward{});
    EXPECT_EQ(ChallengeDay::numbered(3).rewardAfterWin(0), (Reward{.boosters = 2, .hours = 2}));
    EXPECT_EQ(ChallengeDay::numbered(6).rewardAfterWin(0), (Reward{.gems = 10, .hours = 1}));
}

// The save's bounds of each needed amount come from the draws themselves; what a day can draw,
// with much left to win or little, is what the next start keeps.
TEST_F(ChallengesTest, EveryAmountThatADayDrawsIsOneThatTheSaveMayHold) {
    using Keys = SharedPreferences;
    openMap();
    // Pairs of keys and highest unlocked level: a new game, one with a few levels left, and one
    // almost finished, where the draws have the least room.
    const std::pair<int, int> progress[]{{0, 0},
                                         {GameData::totalLevels - 7, GameData::totalLevels - 5},
                                         {GameData::totalLevels - 2, GameData::totalLevels - 1}};
    for (const auto& [keys, unlocked] : progress) {
        prefs().setInt(Keys::Keys, keys);
        prefs().setInt(Keys::HighestLevelUnlocked, unlocked);
        for (int day = 1; day <= ChallengeDay::count; ++day) {
            for (int id = 1; id <= ChallengeFigures::kinds; ++id) {
                const ChallengeKind& kind = ChallengeKind::withId(id);
                for (int draw = 0; draw < 20; ++draw) {
                    // Writes the drawn amount to the preference that the check below reads. Draws
                    // are random, hence the 20 tries.
                    kind.drawNeeded(day);
                    ASSERT_TRUE(
                        SavedBounds::allows(prefs(), kind.neededKey.name(), game->clock.now()))
                        << kind.neededKey.name() << " drawn as " << prefs().getInt(kind.neededKey)
                        << " on day " << day << " with " << keys << " keys";
                }
            }
        }
    }
}

/// The most that each kind of reward pays, which a reward read back from the save is held to.
TEST_F(ChallengesTest, NoChallengeRewardsMoreThanASavedRewardMayHold) {
    Reward most;
    for (int day = 1; day <= ChallengeDay::count; ++day) {
        for (int position = 0; position < ChallengeFigures::mostChallenges; ++position) {
            const Reward reward = ChallengeDay::numbered(day).reward(position);
            most = {std::max(most.gems, reward.gems), 0, std::max(most.boosters, reward.boosters),
                    Booster{}, std::max(most.hours, reward.hours)};
        }
    }
    // Gems need only stay within their bound, while boosters and hours must reach theirs exactly,
    // so a bound set too wide fails as well.
    EXPECT_LE(most.gems, RewardFigures::largestGems);
    EXPECT_EQ(most.boosters, RewardFigures::largestBoosters);
    EXPECT_EQ(most.hours, RewardFigures::largestHours);
}

} // namespace
} // namespace skillet
