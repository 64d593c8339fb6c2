/// Saves that players already have name their entries with these texts. A key renamed in the code
/// would read back empty and quietly start them over, so the save here spells every key out.
#include "engine/draw/Inspection.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

namespace skillet {
namespace {

constexpr int wonLevels = 9;

/// A player of the first restaurant who has won its first nine levels one to three times each.
PreferenceEntries storedSave() {
    PreferenceEntries save = {
        // Balances, keys, an upgrade and a booster.
        {"coinsCount", 4321},
        {"diamondsCount", 87},
        {"Keys", 6},
        {"HighestUnlockedLevel", wonLevels},
        {"latestUnlockedRestaurant", 6},
        {"KitchenUpgradeMB0", 2},
        {"AutoServe", 7},
        // Three lives, the fourth due ten minutes after the game was last left.
        {"Lauched", 1},
        {"Lifes", 3},
        {"RestLifeTimer", 1200.0f},
        {"DateOfExit", "2026-03-02 09:55:00"},
        // What the player has already been shown.
        {"1stTimePlay", "false"},
        {"PolicyPopupApear", "false"},
        {"DirectedGamePlay", "true"},
        {"isStoryFinished", "true"},
        {"RestLevelsInitiallyLocked", 1},
        {"FirstTimeOnLevelScreen", "true"},
        {"CanShowChallengeTut", "false"},
        {"isResTutorialCompleted6", "true"},
        {"isUpgradeTutCompleted", "true"},
        {"isPauseTutCompleted", "true"},
        {"AchievementTutorial", "true"},
        {"FirstDishBurned", "true"},
        {"isLikesTutCompleted", "true"},
        {"NotAgainCall", "true"},
        {"NotAgainEver", "true"},
        {"gifted", 1},
        {"gifted2", 1},
        {"tt", 1},
        {"comobotut", 1},
    };
    for (int level = 0; level < 15; ++level) {
        const int state = level < wonLevels ? 1 + level % 3 : level == wonLevels ? 0 : -1;
        save.emplace_back(fmt::format("r6l{}", level), state);
    }
    for (int level = 0; level < 6; ++level)
        save.emplace_back(fmt::format("isKeyCollected{}", level), "true");
    for (int tip = 0; tip < 36; ++tip)
        save.emplace_back(fmt::format("TutLevelScreen{}", tip), "true");
    for (int tip = 1; tip <= 25; ++tip) save.emplace_back(fmt::format("TutRes06_0{}", tip), "true");
    return save;
}

int litStars(int levelButton) {
    const std::string stars = fmt::format("/Level{}/Stars/", levelButton);
    return static_cast<int>(std::ranges::count_if(lookAtScreen(), [&](const Sighting& sighting) {
        return sighting.sprite == "ui/star_lit" &&
               sighting.object->path().find(stars) != std::string::npos;
    }));
}

using StoredSaveTest = GameTest;

TEST_F(StoredSaveTest, WhatPlayCannotGiveIsBroughtWithinItsBoundsAndShownSo) {
    struct Case {
        std::string what;
        PreferenceEntries entries;
        /// Texts on the map, each by its start, after these taps.
        std::vector<std::pair<std::string, std::string>> shown;
        PreferenceEntries kept;
        std::vector<std::string> taps = {};
        /// Entries that hold what the game never writes there, and are left out.
        std::vector<std::string> dropped = {};
    };
    const std::vector<std::string> settings{"OptionsMenu/Menu", "Tray/Settings"};
    const Case cases[]{
        {"a debt",
         {{"coinsCount", -50}, {"diamondsCount", -1}, {"AutoServe", -7}},
         {{"TopBar/Coins/Label", "0"}, {"TopBar/Gems/Label", "0"}},
         {{"coinsCount", 0}, {"diamondsCount", 0}, {"AutoServe", 0}}},
        {"lives below none", {{"Lifes", -1000}}, {{"TopBar/Lives/Count", "0"}}, {{"Lifes", 0}}},
        {"an oven past the top and plates below the bottom",
         {{"KitchenUpgradeMB0", 99}, {"KitchenUpgradeMP0", -5}},
         {},
         {{"KitchenUpgradeMB0", 2}, {"KitchenUpgradeMP0", 0}}},
        // Five of its thirty minutes have passed since the game was left.
        {"a life an age away", {{"RestLifeTimer", 1e30f}}, {{"TopBar/Lives/Label", "24:5"}}, {}},
        {"unlimited lives until the end of time",
         {{"isUnlimitedLifeActive", "true"}, {"TimeTillLifeActive", "9999-12-31 23:59:59"}},
         {{"TopBar/Lives/Label", "167:59:5"}},
         {{"TimeTillLifeActive", "2026-03-09 10:00:00"}}},
        // Claims and videos add up.
        {"unlimited lives stacked by play",
         {{"isUnlimitedLifeActive", "true"}, {"TimeTillLifeActive", "2026-03-03 08:00:00"}},
         {{"TopBar/Lives/Label", "21:59:5"}},
         {{"TimeTillLifeActive", "2026-03-03 08:00:00"}}},
        // Last seen at noon with an hour left, then the clock went back to ten.
        {"unlimited lives and a clock put back",
         {{"isUnlimitedLifeActive", "true"},
          {"TimeTillLifeActive", "2026-03-02 13:00:00"},
          {"DateOfExit", "2026-03-02 12:00:00"}},
         {{"TopBar/Lives/Label", "59:5"}},
         {}},
        {"an unclaimed fortune",
         {{"UnclaimedReward", "2000000000 2000000000 5 0 1000000"}},
         {{"TopBar/Coins/Label", "4921"},
          {"TopBar/Gems/Label", "287"},
          {"TopBar/Lives/Label", "02:59:5"}},
         {{"BurnProofCount", 3}, {"UnclaimedReward", ""}}},
        // SQLite hands back what another program wrote in the type that it was written in.
        {"numbers written as texts and reals",
         {{"coinsCount", "259"}, {"diamondsCount", " 88.0 "}, {"Lifes", 2.0f}},
         {{"TopBar/Coins/Label", "259"}, {"TopBar/Gems/Label", "88"}, {"TopBar/Lives/Count", "2"}},
         {{"coinsCount", 259}, {"diamondsCount", 88}, {"Lifes", 2}}},
        {"counts that are no numbers",
         {{"coinsCount", "0x103"}, {"diamondsCount", 2.5f}, {"AutoServe", "many"}},
         {{"TopBar/Coins/Label", "0"}, {"TopBar/Gems/Label", "0"}},
         {{"coinsCount", 0}, {"diamondsCount", 0}, {"AutoServe", 0}}},
        {"keys past the last level and a restaurant that is none",
         {{"Keys", 999}, {"latestUnlockedRestaurant", 99}},
         {{"TopBar/Keys/Label", "230/"}},
         {{"Keys", 230}, {"latestUnlockedRestaurant", 6}}},
        // The streak goes on today, from the seventh day to the first.
        {"a calendar past its seventh day",
         {{"DailyRewardCounter", 8}, {"DateForNextReward", "2026-03-02 08:00:00"}},
         {},
         {{"DailyRewardCounter", 1}}},
        {"a calendar at the end of the numbers",
         {{"DailyRewardCounter", 2147483647}, {"DateForNextReward", "2026-03-02 08:00:00"}},
         {},
         {{"DailyRewardCounter", 1}}},
        // The next start of a level and the next promotion count one on from these.
        {"counters at the end of the numbers",
         {{"soundCounter0", 2147483647}, {"CurrentCustomAd", 2147483647}},
         {},
         {{"soundCounter0", 8}, {"CurrentCustomAd", 101}}},
        {"volumes out of reach",
         {{"musicset", 1}, {"MusicLevel", 1e9f}, {"SoundLevel", -1}},
         {{"Music/Amount", "100"}, {"Sound/Amount", "0"}},
         {{"MusicLevel", 100}, {"SoundLevel", 0}},
         settings},
        {"a challenge day that ends in 9999",
         {{"C_DayCount", 2}, {"C_CurrrentEndDate", "9999-12-31 23:59:59"}},
         {{"LeftButtons/Challenge/Caption/Label", "23:59:5"}},
         {{"C_CurrrentEndDate", "2026-03-03 10:00:00"}}},
        // A clock that was put forward and then back.
        {"a twelve-hour challenge day that ends years ahead",
         {{"C_DayCount", 4}, {"C_CurrrentEndDate", "2030-01-01 00:00:00"}},
         {{"LeftButtons/Challenge/Caption/Label", "11:59:5"}},
         {{"C_CurrrentEndDate", "2026-03-02 22:00:00"}}},
        {"the days of a clock put forward",
         {{"DateForClaimReward", "2027-01-01 00:00:00"},
          {"DateForNextReward", "2027-01-02 00:00:00"},
          {"CurrentPlayDayDate", "2027-01-01 00:00:00"},
          {"NextPlayDayDate", "2027-01-02 00:00:00"}},
         {},
         {{"DateForClaimReward", "2026-03-02 10:00:00"},
          {"DateForNextReward", "2026-03-03 10:00:00"},
          {"CurrentPlayDayDate", "2026-03-02 10:00:00"},
          {"NextPlayDayDate", "2026-03-03 10:00:00"}}},
        {"texts outside their alphabets",
         {{"RewardType", "jackpot"},
          {"A_Collectable1", "true9"},
          {"LastCustomers", "0123456789"},
          {"isUpgradeTutCompleted", 1}},
         {},
         {},
         {},
         {"RewardType", "A_Collectable1", "LastCustomers", "isUpgradeTutCompleted"}},
    };
    for (const Case& hostile : cases) {
        PreferenceEntries saved = storedSave();
        saved.insert(saved.end(), hostile.entries.begin(), hostile.entries.end());
        launch({.now = DateTime::of(2026, 3, 2, 10), .saved = saved});
        game->tap("Play");
        ASSERT_TRUE(game->runUntilScene("LevelsLayer")) << hostile.what;
        game->run(2);
        for (const std::string& tap : hostile.taps) {
            game->tap(tap);
            game->run(1);
        }
        for (const auto& [label, start] : hostile.shown) {
            EXPECT_THAT(game->textOf(label), testing::StartsWith(start))
                << hostile.what << ": " << label;
        }
        game->quit();
        for (const auto& [key, value] : hostile.kept)
            EXPECT_EQ(game->flushed(key), value) << hostile.what << ": " << key;
        for (const std::string& key : hostile.dropped)
            EXPECT_EQ(game->flushed(key), std::nullopt) << hostile.what << ": " << key;
    }
}

TEST_F(StoredSaveTest, EveryKindOfProgressComesBackUnderTheKeysThatPlayersHave) {
    launch({.now = DateTime::of(2026, 3, 2, 10), .saved = storedSave()});
    game->tap("Play");
    ASSERT_TRUE(game->runUntilScene("LevelsLayer"));
    game->run(2);
    EXPECT_EQ(game->textOf("TopBar/Coins/Label"), "4321");
    EXPECT_EQ(game->textOf("TopBar/Gems/Label"), "87");
    EXPECT_EQ(game->textOf("TopBar/Keys/Label"), "6/15");
    EXPECT_EQ(game->textOf("TopBar/Lives/Count"), "3");
    EXPECT_TRUE(game->textOf("TopBar/Lives/Label").starts_with("14:5"));
    EXPECT_FALSE(game->see("Tips/TipSpotlight/Message"));

    game->tap("Land/Bakery");
    game->run(1);
    // The list opens on the latest levels.
    for (int level = 4; level < wonLevels; ++level)
        EXPECT_EQ(litStars(level + 1), 1 + level % 3) << "level " << level + 1;
    EXPECT_TRUE(game->see(fmt::format("Level{}/Button/Face/Open", wonLevels + 1)));
    EXPECT_TRUE(game->see(fmt::format("Level{}/Button/Face/Locked", wonLevels + 2)));

    game->tap(fmt::format("Level{}/Button", wonLevels + 1));
    game->run(1);
    EXPECT_EQ(game->textOf("AutoServe/Stock/Count"), "7");
    EXPECT_FALSE(game->see("Tips/TipSpotlight/Message"));

    game->tap("LevelPopup/Start");
    ASSERT_TRUE(game->runUntilScene("6-Hamburger-Restaurant"));
    game->run(3);
    EXPECT_TRUE(game->see("Stoves3/Stove4_2")) << "the second upgrade of the ovens";
    EXPECT_FALSE(game->see("Stoves3/Cover4_2/Lid"));
    EXPECT_FALSE(game->see("Tips/TipSpotlight/Message"));
}

// Else Play would take the player for a new one and lock every level for the first lesson, or the
// level list would lock them all as it does once for a new game.
TEST_F(StoredSaveTest, ASaveWithProgressIsNeverTakenForANewGame) {
    using Flag = std::optional<PreferenceValue>;
    const std::pair<Flag, Flag> cases[]{
        {1, 1},          {"TRUE", 1}, {"false", 1},           {std::nullopt, 1},
        {"true", "0x1"}, {"true", 0}, {"true", std::nullopt},
    };
    for (const auto& [played, locked] : cases) {
        const std::string what =
            testing::PrintToString(played) + " and " + testing::PrintToString(locked);
        PreferenceEntries saved = storedSave();
        std::erase_if(saved, [](const auto& entry) {
            return entry.first == "DirectedGamePlay" || entry.first == "RestLevelsInitiallyLocked";
        });
        if (played) saved.emplace_back("DirectedGamePlay", *played);
        if (locked) saved.emplace_back("RestLevelsInitiallyLocked", *locked);
        launch({.now = DateTime::of(2026, 3, 2, 10), .saved = saved});
        game->tap("Play");
        ASSERT_TRUE(game->runUntilScene("LevelsLayer")) << what;
        game->run(2);
        EXPECT_EQ(game->textOf("TopBar/Keys/Label"), "6/15") << what;
        game->tap("Land/Bakery");
        game->run(1);
        EXPECT_TRUE(game->see(fmt::format("Level{}/Button/Face/Open", wonLevels + 1))) << what;
        game->quit();
        for (int level = 0; level <= wonLevels; ++level) {
            EXPECT_EQ(game->flushed(fmt::format("r6l{}", level)),
                      PreferenceValue(level < wonLevels ? 1 + level % 3 : 0))
                << what << ": level " << level;
        }
        EXPECT_EQ(game->flushed("DirectedGamePlay"), PreferenceValue("true")) << what;
        EXPECT_EQ(game->flushed("RestLevelsInitiallyLocked"), PreferenceValue(1)) << what;
    }
}

} // namespace
} // namespace skillet
