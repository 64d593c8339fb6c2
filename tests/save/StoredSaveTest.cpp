/// Saves that players already have name their entries with these texts. A key renamed in the code
/// would read back empty and quietly start them over, so the save here spells every key out.
#include "autoplayer/Autoplayer.h"
#include "core/SharedPreferences.h"
#include "desktop/Database.h"
#include "desktop/FileLog.h"
#include "desktop/Files.h"
#include "desktop/NotFiles.h"
#include "desktop/ScratchFolder.h"
#include "engine/Services.h"
#include "engine/draw/Inspection.h"
#include "frontend/recipes/RecipeSystem.h"
#include "frontend/recipes/TakeScreenshot.h"
#include "frontend/title/GameStartController.h"
#include "platform/DiskWriter.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fmt/format.h>

#include <functional>
#include <limits>
#include <random>

namespace skillet {
namespace {

// Keys count levels from 0 and buttons from 1: r6l0 to r6l8 are won, and r6l9, the open one, has
// the button Level10.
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
        {"RestLifeTimer", 1200.0},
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
    // A positive state is the number of wins, 0 is open and -1 is locked. Level 4 gets 1 + 4 % 3 =
    // 2, level 9 gets 0, and levels 10 to 14 get -1.
    for (int level = 0; level < 15; ++level) {
        const int state = level < wonLevels ? 1 + level % 3 : level == wonLevels ? 0 : -1;
        save.emplace_back(fmt::format("r6l{}", level), state);
    }
    // Six keys, as many as "Keys" says. The two have to agree, because the start corrects a count
    // that differs from the keys collected.
    for (int level = 0; level < 6; ++level)
        save.emplace_back(fmt::format("isKeyCollected{}", level), "true");
    for (int tip = 0; tip < 36; ++tip)
        save.emplace_back(fmt::format("TutLevelScreen{}", tip), "true");
    // The zero belongs to the text and pads nothing: the tenth key ends in "_010".
    for (int tip = 1; tip <= 25; ++tip) save.emplace_back(fmt::format("TutRes06_0{}", tip), "true");
    return save;
}

// Counts what is on the screen now, so a level scrolled out of view gives 0. The slashes around
// the name keep Level1 from matching the stars of Level10.
int litStars(int levelButton) {
    const std::string stars = fmt::format("/Level{}/Stars/", levelButton);
    return static_cast<int>(std::ranges::count_if(lookAtScreen(), [&](const Sighting& sighting) {
        return sighting.sprite == "ui/star_lit" &&
               sighting.object->path().find(stars) != std::string::npos;
    }));
}

using StoredSaveTest = GameTest;

// Each case spoils a few entries of a sound save, starts the game on it and looks twice: at what
// the map shows, and at what the save holds after the game has quit. A value that is put right
// only on the screen, or only in the save, fails one of the two.
TEST_F(StoredSaveTest, WhatPlayCannotGiveIsBroughtWithinItsBoundsAndShownSo) {
    struct Case {
        std::string what;
        PreferenceEntries entries;
        /// Texts on the map, each by its start, after these taps.
        std::vector<std::pair<std::string, std::string>> shown;
        // What the save holds after quitting. Dates that the start had to move come back with an
        // offset, while those it accepts stay as they were written.
        PreferenceEntries kept;
        std::vector<std::string> taps = {};
        /// Entries that hold what the game never writes there, and are left out.
        std::vector<std::string> dropped = {};
    };
    // The volumes are shown in the settings and not on the map, so their case opens these first.
    const std::vector<std::string> settings{"OptionsMenu/Menu", "Tray/Settings"};
    // The expected values are counted from 10:00 on 2 March 2026 and from storedSave. Unlimited
    // lives stop seven days ahead, at 10:00 on 9 March, which shows as 167:59:5x once the clock
    // has run; an end 22 hours ahead is within that and is kept as written. The unclaimed fortune
    // adds only 600 coins, 4321 + 600 = 4921, and 200 gems, 87 + 200 = 287. With six keys
    // collected, "Keys" goes back from 999 to 6, and the latest restaurant stays 6.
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
        {"a life an age away", {{"RestLifeTimer", 1e30}}, {{"TopBar/Lives/Label", "24:5"}}, {}},
        {"unlimited lives until the end of time",
         {{"isUnlimitedLifeActive", "true"}, {"TimeTillLifeActive", "9999-12-31 23:59:59"}},
         {{"TopBar/Lives/Label", "167:59:5"}},
         {{"TimeTillLifeActive", "2026-03-09 10:00:00 +00:00"}}},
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
         {{"coinsCount", "259"}, {"diamondsCount", " 88.0 "}, {"Lifes", 2.0}},
         {{"TopBar/Coins/Label", "259"}, {"TopBar/Gems/Label", "88"}, {"TopBar/Lives/Count", "2"}},
         {{"coinsCount", 259}, {"diamondsCount", 88}, {"Lifes", 2}}},
        {"counts that are no numbers",
         {{"coinsCount", "0x103"}, {"diamondsCount", 2.5}, {"AutoServe", "many"}},
         {{"TopBar/Coins/Label", "0"}, {"TopBar/Gems/Label", "0"}},
         {{"coinsCount", 0}, {"diamondsCount", 0}, {"AutoServe", 0}}},
        {"a key count beside the keys collected and a restaurant that is none",
         {{"Keys", 999}, {"latestUnlockedRestaurant", 99}},
         {{"TopBar/Keys/Label", "6/"}},
         {{"Keys", 6}, {"latestUnlockedRestaurant", 6}}},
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
         {{"musicset", 1}, {"MusicLevel", 1e9}, {"SoundLevel", -1}},
         {{"Music/Amount", "100"}, {"Sound/Amount", "0"}},
         {{"MusicLevel", 100}, {"SoundLevel", 0}},
         settings},
        {"a challenge day that ends in 9999",
         {{"C_DayCount", 2}, {"C_CurrrentEndDate", "9999-12-31 23:59:59"}},
         {{"LeftButtons/Challenge/Caption/Label", "23:59:5"}},
         {{"C_CurrrentEndDate", "2026-03-03 10:00:00 +00:00"}}},
        // A clock that was put forward and then back.
        {"a twelve-hour challenge day that ends years ahead",
         {{"C_DayCount", 4}, {"C_CurrrentEndDate", "2030-01-01 00:00:00"}},
         {{"LeftButtons/Challenge/Caption/Label", "11:59:5"}},
         {{"C_CurrrentEndDate", "2026-03-02 22:00:00 +00:00"}}},
        {"the days of a clock put forward",
         {{"DateForClaimReward", "2027-01-01 00:00:00"},
          {"DateForNextReward", "2027-01-02 00:00:00"},
          {"CurrentPlayDayDate", "2027-01-01 00:00:00"},
          {"NextPlayDayDate", "2027-01-02 00:00:00"}},
         {},
         {{"DateForClaimReward", "2026-03-02 10:00:00 +00:00"},
          {"DateForNextReward", "2026-03-03 10:00:00 +00:00"},
          {"CurrentPlayDayDate", "2026-03-02 10:00:00 +00:00"},
          {"NextPlayDayDate", "2026-03-03 10:00:00 +00:00"}}},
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
        // The spoilt entries go behind those of storedSave, which may hold the same key:
        // coinsCount then stands there twice, and the later one has to count.
        saved.insert(saved.end(), hostile.entries.begin(), hostile.entries.end());
        // A fixed time, five minutes after the DateOfExit of storedSave. Moving either one shifts
        // every countdown and date expected above.
        launch({.now = DateTime::of(2026, 3, 2, 10), .saved = saved});
        game->tap("Play");
        ASSERT_TRUE(game->runUntilScene("LevelsLayer")) << hostile.what;
        game->run(2);
        for (const std::string& tap : hostile.taps) {
            game->tap(tap);
            game->run(1);
        }
        // Only the start of a label is compared. The game runs on for seconds before it is read,
        // so "24:5" leaves the last digit of the countdown open.
        for (const auto& [label, start] : hostile.shown) {
            EXPECT_THAT(game->textOf(label), testing::StartsWith(start))
                << hostile.what << ": " << label;
        }
        // The entries are looked up after quitting, so that the checks see the save as the next
        // start would find it.
        game->quit();
        for (const auto& [key, value] : hostile.kept)
            EXPECT_EQ(game->flushed(key), value) << hostile.what << ": " << key;
        // A dropped entry has to be gone altogether; a default written in its place would fail
        // here.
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
    // The timer was saved at 1200 seconds and five minutes have passed, which leaves 900. The
    // seconds that the game has run since bring the label just below 15:00.
    EXPECT_TRUE(game->textOf("TopBar/Lives/Label").starts_with("14:5"));
    // The save marks the tips as shown, so a spotlight here means that one of those keys is no
    // longer read. The level popup and the kitchen are checked for the same reason, as each has
    // tips of its own.
    EXPECT_FALSE(game->see("Tips/TipSpotlight/Message"));

    game->tap("Land/Bakery");
    game->run(1);
    // The list opens on the latest levels.
    for (int level = 4; level < wonLevels; ++level)
        EXPECT_EQ(litStars(level + 1), 1 + level % 3) << "level " << level + 1;
    // r6l9 holds 0 and is open, r6l10 holds -1 and is locked; one added to each gives the buttons
    // Level10 and Level11.
    EXPECT_TRUE(game->see(fmt::format("Level{}/Button/Face/Open", wonLevels + 1)));
    EXPECT_TRUE(game->see(fmt::format("Level{}/Button/Face/Locked", wonLevels + 2)));

    game->tap(fmt::format("Level{}/Button", wonLevels + 1));
    game->run(1);
    EXPECT_EQ(game->textOf("AutoServe/Stock/Count"), "7");
    EXPECT_FALSE(game->see("Tips/TipSpotlight/Message"));

    game->tap("LevelPopup/Start");
    ASSERT_TRUE(game->runUntilScene("6-Hamburger-Restaurant"));
    game->run(3);
    // KitchenUpgradeMB0 is 2 in the save, and the kitchen has to show that upgrade without its
    // lid.
    EXPECT_TRUE(game->see("Stoves3/Stove4_2")) << "the second upgrade of the ovens";
    EXPECT_FALSE(game->see("Stoves3/Cover4_2/Lid"));
    EXPECT_FALSE(game->see("Tips/TipSpotlight/Message"));
}

// Another program may write any number that SQLite holds: an integer of 64 bits, any double, or a
// text that SQLite reads as a number. Each reads as the number that SQLite holds, and a count stops
// at the top or the bottom, as SQLite's own conversion does.
TEST_F(StoredSaveTest, NumbersReadAsSqliteHoldsThem) {
    constexpr int most = std::numeric_limits<int>::max();
    struct Case {
        std::string key;
        /// As SQL writes it.
        std::string literal;
        // The type counts as much as the value, for the variant compares both: coinsCount has to
        // come back as an int and the other two keys as reals.
        PreferenceValue kept;
    };
    // 16777217 is 2^24 + 1, the first whole number that a 32-bit float cannot hold, so a detour
    // through float would show up as 16777216. 3e9 and 5000000000 lie above the largest int,
    // 2147483647, and stop there. -1e308 stops at the bottom and is then raised to 0, as a debt
    // is. 1e-400 is smaller than any double and reads as 0, while '1e999' is larger than any and
    // stops at the top.
    const Case cases[]{
        {"coinsCount", "1e308", most},
        {"coinsCount", "3e9", most},
        {"coinsCount", "5000000000", most},
        {"coinsCount", "9223372036854775807", most},
        {"coinsCount", "'1e999'", most},
        {"coinsCount", "-1e308", 0},
        {"coinsCount", "16777217.0", 16777217},
        {"coinsCount", "2147483647.0", most},
        {"coinsCount", "'1e-400'", 0},
        {"coinsCount", "' 4.321e3 '", 4321},
        {"RestLifeTimer", "'1e-400'", 0.0},
        {"RestLifeTimer", "1e-400", 0.0},
        {"RestLifeTimer", "1234.5678", 1234.5678},
        {"adVersion1", "16777217.0", 16777217.0},
        {"adVersion1", "0.1", 0.1},
    };
    for (const Case& number : cases) {
        const std::string what = number.key + " = " + number.literal;
        const ScratchFolder folder;
        {
            // The first run only makes a sound database file. Its own block ends it before another
            // connection writes to that file.
            Simulation first({.data = folder.path(), .saved = storedSave()});
            first.quit();
        }
        // The literal is pasted into the statement and not bound, so that SQLite itself decides
        // how to store it: 1e308 as a real, '1e999' as a text. The row is replaced because
        // storedSave has already written one for some of these keys. The connection is a temporary
        // and closes with the statement, before the game opens the file.
        Database(folder / "preferences.db")
            .run(fmt::format("INSERT OR REPLACE INTO entries VALUES('{}', {})", number.key,
                             number.literal)
                     .c_str());
        launch({.data = folder.path()});
        // Read before the game quits, so the start alone must have corrected the entry.
        EXPECT_EQ(game->flushed(number.key), number.kept) << what;
        if (number.key == "coinsCount") {
            game->tap("Play");
            ASSERT_TRUE(game->runUntilScene("LevelsLayer")) << what;
            game->run(1);
            // Only the coinsCount cases hold an int; std::get would throw for the reals of the
            // others, which the condition above keeps out.
            EXPECT_EQ(game->textOf("TopBar/Coins/Label"),
                      fmt::format("{}", std::get<int>(number.kept)))
                << what;
        }
        game->quit();
    }
}

namespace fs = std::filesystem;

/// The save of a player with 5000 coins, and the backup that the start before took, with 4321.
struct PlayedFolder {
    std::string save;
    std::string backup;
};

// The coins tell later which file the game has read: 5000 come from the save and 4321 from the
// backup. The files are returned as bytes, so that each case can lay fresh copies in a folder of
// its own.
PlayedFolder playedTwice() {
    const ScratchFolder folder;
    {
        Simulation first({.data = folder.path(), .saved = storedSave()});
        first.quit();
    }
    {
        // Started without `.saved`, so it goes on from the file of the first run. Its start takes
        // the backup, and the coins change only after that, which is what makes the two files
        // differ.
        Simulation second({.data = folder.path()});
        prefs().setInt(SharedPreferences::coinsCount, 5000);
        second.quit();
    }
    return {readFile(folder / "preferences.db").value(),
            readFile(folder / "preferences.backup.db").value()};
}

// SQLite writes the numbers of its journal with the highest byte first, whatever the machine does:
// 4096 becomes 00 00 10 00.
std::string bigEndian(std::uint32_t number) {
    return {static_cast<char>(number >> 24), static_cast<char>(number >> 16),
            static_cast<char>(number >> 8), static_cast<char>(number)};
}

// SQLite knows a rollback journal by these eight bytes at its start. They also close the trailer
// that names another journal.
constexpr std::string_view journalMagic = "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7";
// Has to be the page size of the saves laid here: the page count in a journal, the size of its
// records and the number of the pending page all follow from it.
constexpr std::uint32_t pageSize = 4096;

/// A rollback journal that SQLite takes as left by a transaction cut short, and plays back into
/// the database: the database had `pagesBefore` pages, and `records` follow the header.
std::string hotJournal(std::uint32_t pagesBefore, const std::string& records) {
    constexpr std::uint32_t sectorSize = 512;
    // After the magic come the number of records, a number that goes into their checksums, the
    // pages the database had, the sector size and the page size. These take 8 + 5 * 4 = 28 bytes.
    std::string header = std::string(journalMagic) + bigEndian(1) + bigEndian(0x5eed) +
                         bigEndian(pagesBefore) + bigEndian(sectorSize) + bigEndian(pageSize);
    // Records start at the next sector, so the 28 bytes are filled up to 512. Without the filling
    // SQLite would look for the first record in the wrong place.
    header.resize(sectorSize, '\0');
    return header + records;
}

std::string garbage(std::size_t size) {
    // Seeded with the size, so the same size gives the same bytes each time. The tests rely on
    // this when they make the garbage anew to compare it with a file that was kept.
    std::mt19937 random(size);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

/// Its pages are garbage, and it takes the database back to one page.
std::string hotJournalOfGarbage() {
    // A record is a page with its number before it and a checksum after it, four bytes each. Three
    // of them make 3 * 4104 = 12312 bytes.
    return hotJournal(1, garbage(3 * (pageSize + 8)));
}

// Each case lays the files of an earlier game in a fresh folder, spoils something there and starts
// the game on it. The coins on the map then tell which file was read, and a win followed by
// another start tells whether saving still works.
class SaveFilesTest : public GameTest {
protected:
    /// With the save of `played`, or its backup alone for a test that puts something in its place.
    void lay(const PlayedFolder& played, bool withTheSave = true) {
        if (withTheSave) folder.write("preferences.db", played.save);
        folder.write("preferences.backup.db", played.backup);
    }
    std::string coinsOnTheMap() {
        launch({.data = folder.path()});
        game->tap("Play");
        // An assertion cannot be used in a method that returns a value. This text equals no amount
        // of coins, so the caller's comparison fails and prints it.
        if (!game->runUntilScene("LevelsLayer")) return "no map";
        game->run(2);
        return game->textOf("TopBar/Coins/Label");
    }
    /// A win of the tenth level, and whether the next start has it.
    void expectTheNextWinSaved(const std::string& what, const std::string& data) {
        // The popup comes up on some starts only, and while it is open it lies over the map.
        if (game->canTap("DailyRewardPopup/Close")) game->tap("DailyRewardPopup/Close");
        game->tap("Land/Bakery");
        game->run(1);
        game->tap(fmt::format("Level{}/Button", wonLevels + 1));
        game->tap("LevelPopup/Start");
        // A failed assertion leaves only this method, and the caller goes on with its next case;
        // `what` tells which one it was.
        ASSERT_TRUE(game->runUntilScene("6-Hamburger-Restaurant")) << what;
        ASSERT_EQ(Autoplayer(*game, Skill::steady()).play().resultName(), "win") << what;
        game->quit();
        // Started again from the folder, so that the state comes from the disk and not from the
        // game that won the level. The folder is passed in because one test plays in a deeper one.
        launch({.data = data});
        const std::optional<PreferenceValue> state = game->flushed(fmt::format("r6l{}", wonLevels));
        // The level stood at 0, so one win makes it at least 1. An entry that is gone or is no int
        // gives a null pointer, which Pointee counts as a failure.
        EXPECT_THAT(state ? std::get_if<int>(&*state) : nullptr, testing::Pointee(testing::Ge(1)))
            << what;
    }

    // Filled from the start for the tests that need one folder; those with many cases call
    // emplace, which ends the old folder before it makes the new one.
    std::optional<ScratchFolder> scratch{std::in_place};
    // Refers to the place inside `scratch`, so after emplace it names the new folder without more
    // ado. It must be declared after `scratch`, since members are set up in the order of their
    // declaration.
    const ScratchFolder& folder = *scratch;
};

TEST_F(SaveFilesTest, WhateverStandsWhereSqliteKeepsItsFilesTheGameStartsAtOnceWithSoundProgress) {
    const PlayedFolder played = playedTwice();
    std::vector<NotAFile> kinds = notFiles();
    // These two are ordinary files with bad contents, which notFiles leaves out.
    kinds.insert(
        kinds.end(),
        {
            {"garbage", [&](const std::string& path) { replaceFile(path, garbage(10000)); }},
            {"a hot journal of garbage",
             [&](const std::string& path) { replaceFile(path, hotJournalOfGarbage()); }},
        });
    // The empty ending is the database itself, and the others are the files that SQLite keeps
    // beside it.
    for (const std::string_view ending : Database::fileEndings) {
        for (const auto& [kind, make] : kinds) {
            const std::string what = fmt::format("{} as preferences.db{}", kind, ending);
            scratch.emplace();
            // For the empty ending the save is left out, as the thing under test takes its place.
            lay(played, !ending.empty());
            make(folder / "preferences.db" + std::string(ending));
            // SQLite plays a hot journal back, and only that can damage the save from beside it.
            const bool damaged =
                ending.empty() || (ending == "-journal" && kind.starts_with("a hot"));
            {
                // Opening a pipe with nobody at its other end waits for ever. The deadline turns
                // such a start into a failure.
                const Deadline noWait(std::chrono::seconds{10});
                EXPECT_EQ(coinsOnTheMap(), damaged ? "4321" : "5000") << what;
            }
            if (damaged && !ending.empty()) {
                // Kept as it was, with its journal, and not as SQLite would play it back.
                const auto isKept = [&](const std::string& bytes) {
                    // Looked for by contents, so the test does not depend on the names under which
                    // the two are kept.
                    return std::ranges::any_of(fs::directory_iterator(folder.path()),
                                               [&](const fs::directory_entry& file) {
                                                   return file.is_regular_file() &&
                                                          readFile(file.path()) == bytes;
                                               });
                };
                EXPECT_TRUE(isKept(played.save)) << what;
                EXPECT_TRUE(isKept(hotJournalOfGarbage())) << what;
            }
            // And what is played from there on is kept.
            prefs().setInt(SharedPreferences::coinsCount, 6000);
            // Quitting writes the 6000 coins, and the next start has to find them: more than the
            // 5000 of the save and the 4321 of the backup, so neither can pass for them.
            game->quit();
            EXPECT_EQ(coinsOnTheMap(), "6000") << what;
        }
    }
}

TEST_F(SaveFilesTest, WhateverStandsWhereTheGameKeepsItsOtherFilesItStartsAndPlaysAtOnce) {
    const PlayedFolder played = playedTwice();
    struct File {
        std::string name;
        /// What the game would otherwise write there, as a full log that the next line turns into
        /// the older one.
        std::string laid;
    };
    const std::string fullLog(FileLog::mostBytesPerFile, '\n');
    const File files[]{
        {"skilletmoor.log", ""}, {"skilletmoor.1.log", fullLog}, {"analytics.jsonl", ""},
        {"best-times.txt", ""},  {"notifications.json", ""},     {TakeScreenshot::fileName, ""},
    };
    for (const File& file : files) {
        for (const auto& [kind, make] : notFiles()) {
            const std::string what = fmt::format("{} as {}", kind, file.name);
            scratch.emplace();
            lay(played);
            // Only the case of the older log needs this. With the current log full, the next line
            // moves it to skilletmoor.1.log, where the thing under test already stands.
            if (!file.laid.empty()) folder.write("skilletmoor.log", file.laid);
            const std::string path = folder / file.name;
            make(path);
            {
                // Set before the log is opened, so that a wait there counts too.
                const Deadline noWait(std::chrono::seconds{20});
                // As the game starts: the log first, then the save.
                const FileLog log(folder.path());
                launch({.data = folder.path()});
                // Sharing from the recipe list makes the game write its picture, so that this file
                // is tried as well.
                RecipeSystem::instance->OpenRecipeList();
                game->run(0.5f);
                game->tap("RecipeList/Share");
                game->run(2);
                // A picture that cannot be written is not shared.
                EXPECT_EQ(game->opener.files.empty(), file.name == TakeScreenshot::fileName)
                    << what;
                EXPECT_EQ(coinsOnTheMap(), "5000") << what;
                expectTheNextWinSaved(what, folder.path());
            }
            // Nothing is made through a link.
            EXPECT_FALSE(fs::exists(fs::symlink_status(path + ".gone"))) << what;
            // If the thing made was a link to a pipe, the pipe must still be one: the game may set
            // the link aside but must not write a file over what it points to.
            EXPECT_TRUE(!fs::exists(path + ".pipe") || fs::is_fifo(path + ".pipe")) << what;
            // What is not a file is set aside, and the file is written in its place. A picture
            // that cannot be written is only left out.
            if (file.name == TakeScreenshot::fileName) continue;
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path))) << what;
            // symlink_status looks at the entry itself. Following a link that leads nowhere would
            // report that nothing was set aside.
            EXPECT_TRUE(fs::exists(fs::symlink_status(path + ".damaged-1"))) << what;
            EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(path + ".damaged-1"))) << what;
            EXPECT_THAT(readFile(folder / "skilletmoor.log").value_or(""),
                        testing::HasSubstr(path + " is not a file, and is set aside"))
                << what;
        }
    }
}

TEST_F(SaveFilesTest, WhateverStandsWhereTheBackupGoesIsSetAsideAndTheBackupIsTaken) {
    const PlayedFolder played = playedTwice();
    for (const std::string_view ending : Database::fileEndings) {
        for (const auto& [kind, make] : notFiles()) {
            const std::string what = fmt::format("{} as preferences.backup.db{}", kind, ending);
            scratch.emplace();
            lay(played, true);
            const std::string backup = folder / "preferences.backup.db";
            // Makes room, since here the thing takes the place of the backup itself. With another
            // ending the backup stays and the thing stands beside it.
            if (ending.empty()) fs::remove(backup);
            make(backup + std::string(ending));
            const Deadline noWait(std::chrono::seconds{20});
            // This start backs up the 5000 coins, which bring the next one through a damaged save.
            EXPECT_EQ(coinsOnTheMap(), "5000") << what;
            game->quit();
            // The mark goes before the ending, as in "preferences.backup.db.damaged-1-journal", so
            // that a journal still bears the name of its database.
            const std::string aside = backup + ".damaged-1" + std::string(ending);
            EXPECT_TRUE(fs::exists(fs::symlink_status(aside))) << what;
            EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(aside))) << what;
            // With the save spoilt, the coins can only come from the backup. The one laid at first
            // held 4321, so 5000 proves that the start above took a new one.
            folder.write("preferences.db", garbage(10000));
            EXPECT_EQ(coinsOnTheMap(), "5000") << what;
        }
    }
}

TEST_F(SaveFilesTest, WhenTheBackupIsDamagedTooTheLogSaysThatANewGameBeganAndWhereTheyAreKept) {
    const std::string save = garbage(10000);
    const std::string backup = "not a database at all";
    folder.write("preferences.db", save);
    folder.write("preferences.backup.db", backup);
    {
        // The block closes the log before its text is read below.
        const FileLog log(folder.path());
        launch({.data = folder.path()});
        // The privacy popup greets a new player only, for storedSave marks it as seen.
        EXPECT_TRUE(game->canTap("PrivacyPopup/Accept")) << "a new game";
        game->quit();
    }
    const std::string keptSave = folder / "preferences.db.damaged-1";
    const std::string keptBackup = folder / "preferences.backup.db.damaged-1";
    EXPECT_THAT(readFile(folder / "skilletmoor.log").value_or(""),
                testing::HasSubstr(fmt::format(
                    "Starting a new game: the backup cannot be read. The damaged save is kept as "
                    "{}. The backup is kept as {}.",
                    keptSave, keptBackup)));
    // Both files are kept byte for byte, so that a player could still have them looked at.
    EXPECT_EQ(readFile(keptSave), save);
    EXPECT_EQ(readFile(keptBackup), backup);
}

TEST_F(SaveFilesTest, AResetOfTheGamesDataIsNotUndoneByTheBackup) {
    const PlayedFolder played = playedTwice();
    const auto reset = [&] {
        launch({.data = folder.path()});
        // This also runs in the child process of EXPECT_EXIT, where a failed expectation would not
        // reach the parent; a line on stderr is at least printed if the exit goes wrong.
        if (!game->canTap("Play")) std::cerr << "not the played game\n";
        GameStartController::instance->ResetGameData();
    };
    for (const bool killed : {false, true}) {
        scratch.emplace();
        lay(played);
        if (killed) {
            // Right after the reset is written.
            const auto written = [] {
                // The order matters: flush hands the changes over, finish lets the writer end, and
                // only then does the storage know whether anything is unsaved.
                const bool flushed = prefs().flush();
                platform().writer.finish();
                return flushed && !platform().storage.hasUnsaved();
            };
            // _exit ends the child without destructors or exit handlers, so nothing that quitting
            // does can help the reset along. The child works in the same folder, and the parent
            // then starts the game on what it left. The code is 0 only if the reset was written,
            // and the empty pattern accepts whatever stands on stderr.
            EXPECT_EXIT((reset(), _exit(written() ? 0 : 1)), testing::ExitedWithCode(0), "");
        } else {
            reset();
            game->quit();
        }
        // The second start shows that the first has not left the old progress where a later one
        // would take it up.
        for (int start = 0; start < 2; ++start) {
            launch({.data = folder.path()});
            EXPECT_TRUE(game->canTap("PrivacyPopup/Accept")) << killed << " at start " << start;
            game->quit();
        }
    }
}

TEST_F(SaveFilesTest, AJournalThatNamesAnotherFileNeitherOpensNorDeletesIt) {
    const PlayedFolder played = playedTwice();
    // The pipe shows whether the named file was opened, as that would wait past the deadline; the
    // ordinary file shows whether it was deleted or changed.
    for (const bool isPipe : {false, true}) {
        scratch.emplace();
        lay(played);
        // As a transaction over several databases leaves it, naming the journal that lists them.
        const std::string other = folder / (isPipe ? "a pipe" : "a file of the player's");
        if (isPipe) {
            ASSERT_EQ(mkfifo(other.c_str(), 0600), 0);
        } else {
            folder.write("a file of the player's", "precious");
        }
        std::uint32_t sum = 0;
        // The checksum of the name is the plain sum of its bytes: "ab" gives 97 + 98 = 195. The
        // cast keeps bytes above 127 from counting as negative.
        for (const char letter : other) sum += static_cast<unsigned char>(letter);
        // The page that holds the byte at 2^30, which SQLite keeps for its locks: 1073741824 /
        // 4096 + 1 = 262145. No record can be about that page, so its number marks the start of
        // the trailer.
        constexpr std::uint32_t pendingPage = (1u << 30) / pageSize + 1;
        // SQLite reads the trailer from its end: the magic, the sum, the length, then the name
        // that the length measures. The journal holds no records and gives the database its
        // present number of pages, so playing it back leaves the save as it is, with 5000 coins.
        folder.write("preferences.db-journal", hotJournal(played.save.size() / pageSize, "") +
                                                   bigEndian(pendingPage) + other +
                                                   bigEndian(other.size()) + bigEndian(sum) +
                                                   std::string(journalMagic));
        {
            const Deadline noWait(std::chrono::seconds{10});
            EXPECT_EQ(coinsOnTheMap(), "5000") << other;
        }
        EXPECT_TRUE(isPipe ? fs::is_fifo(other) : readFile(other) == "precious") << other;
    }
}

TEST_F(SaveFilesTest, ATableThatIsNotTheGamesOwnHasItsRowsCarriedOrGivesWayToTheBackup) {
    const PlayedFolder played = playedTwice();
    // SQLite cannot change the constraints of a table in place, so the rows are copied into a new
    // one that then takes the old name. The copy goes by position, which is why it also works for
    // columns with other names; `columns` need only match their number.
    const auto rebuilt = [](const std::string& table, const std::string& columns = "key, value") {
        return std::vector<std::string>{
            "CREATE TABLE rebuilt" + table,
            fmt::format("INSERT INTO rebuilt SELECT {} FROM entries", columns),
            "DROP TABLE entries", "ALTER TABLE rebuilt RENAME TO entries"};
    };
    struct Case {
        std::string what;
        std::vector<std::string> sql;
        /// Else the backup takes its place.
        bool isCarried = true;
    };
    // The carried cases hold the game's key and value but would hinder later writes: the check
    // lets the 5000 coins in and refuses any more, and the triggers refuse each insert or empty
    // the table around it. In the last two there is no key and value under `entries` to carry, so
    // the 4321 coins of the backup are expected.
    const Case cases[]{
        {"a column without a default that must be filled",
         rebuilt("(key TEXT PRIMARY KEY, value, extra NOT NULL)", "key, value, 0")},
        {"a check on the coins",
         rebuilt("(key TEXT PRIMARY KEY, value CHECK(key != 'coinsCount' OR value <= 5000))")},
        {"no row ids", rebuilt("(key TEXT PRIMARY KEY, value) WITHOUT ROWID")},
        {"a trigger that refuses every write",
         {"CREATE TRIGGER refuse BEFORE INSERT ON entries BEGIN SELECT RAISE(ABORT, 'no'); END"}},
        {"a trigger that empties the table",
         {"CREATE TRIGGER empty AFTER INSERT ON entries BEGIN DELETE FROM entries WHERE key != "
          "new.key; END"}},
        {"an index, a view and another table",
         {"CREATE INDEX byValue ON entries(value)",
          "CREATE VIEW everything AS SELECT * FROM entries", "CREATE TABLE other(x)"}},
        {"columns under other names", rebuilt("(name TEXT PRIMARY KEY, data)"), false},
        {"no table of entries", {"ALTER TABLE entries RENAME TO old"}, false},
    };
    for (const Case& foreign : cases) {
        scratch.emplace();
        lay(played);
        {
            // The block closes this connection before the game opens the file.
            Database save(folder / "preferences.db");
            for (const std::string& statement : foreign.sql) save.run(statement.c_str());
        }
        EXPECT_EQ(coinsOnTheMap(), foreign.isCarried ? "5000" : "4321") << foreign.what;
        // Even when all rows are carried, the foreign file is set aside whole, and the game goes
        // on in a table of its own.
        EXPECT_TRUE(fs::exists(folder / "preferences.db.damaged-1")) << foreign.what;
        // The map only shows that the rows were read. A win has to be written, which a check or a
        // trigger carried along could prevent.
        expectTheNextWinSaved(foreign.what, folder.path());
    }
}

TEST_F(SaveFilesTest, AFolderDeeperThanSqliteTakesKeepsItsProgress) {
    // Each step adds a slash and 60 letters, 61 characters, until the whole path has 600 or more.
    // Many short names are used because file systems limit a single name, commonly to 255 bytes.
    std::string deep = folder.path();
    while (deep.size() < 600) deep += "/" + std::string(60, 'd');
    fs::create_directories(deep);
    launch({.data = deep, .saved = storedSave()});
    game->quit();
    launch({.data = deep});
    game->tap("Play");
    ASSERT_TRUE(game->runUntilScene("LevelsLayer"));
    game->run(2);
    EXPECT_EQ(game->textOf("TopBar/Coins/Label"), "4321");
    // Goes on from the map where the game now stands, and starts again from the deep folder.
    expectTheNextWinSaved("a deep folder", deep);
    EXPECT_TRUE(fs::is_regular_file(deep + "/preferences.backup.db"));
}

// Else Play would take the player for a new one and lock every level for the first lesson, or the
// level list would lock them all as it does once for a new game.
TEST_F(StoredSaveTest, ASaveWithProgressIsNeverTakenForANewGame) {
    using Flag = std::optional<PreferenceValue>;
    // First the flag of the directed play, then that of the first locking. The game writes "true"
    // and 1, and each pair departs from this in one half only, by another type, another spelling,
    // another value or no entry at all.
    const std::pair<Flag, Flag> cases[]{
        {1, 1},          {"TRUE", 1}, {"false", 1},           {std::nullopt, 1},
        {"true", "0x1"}, {"true", 0}, {"true", std::nullopt},
    };
    for (const auto& [played, locked] : cases) {
        const std::string what =
            testing::PrintToString(played) + " and " + testing::PrintToString(locked);
        PreferenceEntries saved = storedSave();
        // Both go out first, so that an empty optional really means no entry, and a given one does
        // not stand behind the sound one.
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
        // The open level is included: a new locking would leave it at -1 instead of 0, and would
        // wipe the wins before it.
        for (int level = 0; level <= wonLevels; ++level) {
            EXPECT_EQ(game->flushed(fmt::format("r6l{}", level)),
                      PreferenceValue(level < wonLevels ? 1 + level % 3 : 0))
                << what << ": level " << level;
        }
        // Both flags are also written back in the form that the game uses, so the next start no
        // longer has to judge by the progress.
        EXPECT_EQ(game->flushed("DirectedGamePlay"), PreferenceValue("true")) << what;
        EXPECT_EQ(game->flushed("RestLevelsInitiallyLocked"), PreferenceValue(1)) << what;
    }
}

} // namespace
} // namespace skillet
