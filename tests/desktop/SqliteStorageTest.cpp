/*
 * Saves preferences on a real disk, spoils the files in some way, and checks what the next start
 * makes of them. A `Start` stands for one run of the game, so tests save in one, do the damage
 * once it is gone, and read the outcome in another. A start also backs up the save that it finds,
 * so saving 5 and then 9 leaves the 5 in the backup, which several tests rely on. Where a run must
 * give up its rights or be killed, it happens in a child process.
 */
#include "desktop/SqliteStorage.h"

#include "core/SharedPreferences.h"
#include "desktop/Database.h"
#include "desktop/Files.h"
#include "desktop/ScratchFolder.h"
#include "harness/Simulation.h"
#include "platform/DiskWriter.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <iostream>

namespace skillet {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Root passes over permissions. Without its capabilities it is held to them as any owner is, and
/// still reads the game's content wherever that lies. False when they cannot be given up.
bool holdToPermissions() {
    if (geteuid() != 0) return true;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> capabilities{};
    if (syscall(SYS_capget, &header, capabilities.data()) != 0) return false;
    // Clearing the effective set is enough, as the kernel checks that one. Reading the sets first
    // keeps the permitted and inheritable ones as they were.
    for (auto& part : capabilities) part.effective = 0;
    return syscall(SYS_capset, &header, capabilities.data()) == 0;
}

/// No file may grow beyond that many bytes while it lives, and writes beyond fail as on a full
/// disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &usual_);
        // By default the signal for passing the limit ends the process. Ignored, it leaves the
        // write to fail with EFBIG, which reaches the caller as an error.
        std::signal(SIGXFSZ, SIG_IGN);
        // The hard limit stays, since a process without privileges that lowered it could not raise
        // the soft one back in the destructor.
        const rlimit tight{bytes, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &usual_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit usual_{};
};

bool mentions(const std::exception& error, const std::string& text) {
    const bool found = std::string_view(error.what()).find(text) != std::string_view::npos;
    if (!found) std::cerr << error.what() << '\n';
    return found;
}

/// Whether `start` throws, saying `text`.
template <class Start> bool refuses(const Start& start, const std::string& text) {
    try {
        start();
        std::cerr << "started\n";
        return false;
    } catch (const std::runtime_error& refused) {
        return mentions(refused, text);
    }
}

// Members are built in the order of declaration, whatever the initializer list names: the storage
// needs the writer, and the preferences need the storage. They go in reverse, so the writer
// outlives both.
struct Start {
    explicit Start(const ScratchFolder& folder) : storage(folder.path(), writer) {}
    DiskWriter writer;
    SqliteStorage storage;
    Preferences preferences{storage};
};

class SqliteStorageTest : public testing::Test {
protected:
    // A true flush means that the changes were handed to the writer. Leaving the scope ends the
    // run, so that a later `Start` on the folder is not refused as a second copy.
    void saveCoins(int coins) {
        Start start(folder);
        start.preferences.setInt(SharedPreferences::coinsCount, coins);
        ASSERT_TRUE(start.preferences.flush());
    }
    int savedCoins() { return Start(folder).preferences.getInt(SharedPreferences::coinsCount, -1); }

    /// Passes when `play` returns true in a child process of a player who owns the folder and,
    /// unlike root, is held to its permissions: none at all, no listing, and no entering.
    template <class Play> void expectInEachHiddenFolder(const Play& play) {
        expectInFoldersOf({0, 0300, 0600}, play);
    }
    template <class Play>
    void expectInFoldersOf(std::initializer_list<int> modes, const Play& play) {
        // `_exit` skips the destructors, which in the child would empty the folder that the parent
        // still uses. Failing to give up root's capabilities counts as a failure, not as a pass.
        const auto child = [&] { _exit(holdToPermissions() && play() ? 0 : 1); };
        for (const int permissions : modes) {
            fs::permissions(folder.path(), fs::perms(permissions));
            EXPECT_EXIT(child(), testing::ExitedWithCode(0), "") << std::oct << permissions;
            fs::permissions(folder.path(), fs::perms::owner_all);
        }
    }

    DiskWriter writer;
    ScratchFolder folder;
    const std::string file = folder / "preferences.db";
};

TEST_F(SqliteStorageTest, TheJournalOfADeletedGameDoesNotReachTheNextOne) {
    std::string journal;
    {
        Start start(folder);
        start.preferences.setInt(SharedPreferences::coinsCount, 5);
        start.preferences.flush();
        start.writer.finish();
        // Copied while the storage is open, as SQLite folds the journal into the database and
        // deletes it when the last connection closes.
        journal = readFile(file + "-wal").value();
    }
    std::filesystem::remove(file);
    replaceFile(file + "-wal", journal);
    EXPECT_EQ(savedCoins(), -1);
}

TEST_F(SqliteStorageTest, KeepsTypesAndSkipsWhatNoPreferenceCanHold) {
    const PreferenceEntries entries{{"int", -7},
                                    {"real", 2.5},
                                    {"digits", "12"},
                                    {"empty", ""},
                                    {"o'dd", std::string("é\0x", 4)}};
    ASSERT_TRUE(SqliteStorage(folder.path(), writer).save(entries, false));
    // SQLite lets a text primary key be NULL, so nine rows are in the table now: the five saved
    // and these four. Six survive the next load, as the blob and the two rows with a NULL go.
    Database(file).run(
        "INSERT INTO entries VALUES('blob', x'00'), ('none', NULL), ('huge', 1 << 40), (NULL, "
        "1)");

    SqliteStorage storage(folder.path(), writer);
    // An integer beyond an int reads as a real, which its entry's bounds can stop at the top.
    PreferenceEntries kept = entries;
    kept.emplace_back("huge", 1099511627776.0);
    EXPECT_THAT(storage.load(), testing::UnorderedElementsAreArray(kept));
    // So that they read as unset from now on, in whatever reads the file.
    EXPECT_THAT(Database(file).run("SELECT count(*) FROM entries"),
                testing::ElementsAre(Database::Row{PreferenceValue{6}}));
    ASSERT_TRUE(storage.save({{"only", 1}}, true));
    EXPECT_EQ(storage.load(), (PreferenceEntries{{"only", 1}}));
}

TEST_F(SqliteStorageTest, AColumnOfTextHasItsNumbersCarriedAsTheTextTheyAre) {
    saveCoins(259);
    {
        // The text column turns the integer 259 into '259', and its old type is lost for good.
        // Opening the storage is expected to bring back the column without a type, in which later
        // numbers stay numbers.
        Database save(file);
        for (const char* statement :
             {"CREATE TABLE rebuilt(key TEXT PRIMARY KEY, value TEXT)",
              "INSERT INTO rebuilt SELECT key, value FROM entries", "DROP TABLE entries",
              "ALTER TABLE rebuilt RENAME TO entries"})
            save.run(statement);
    }
    EXPECT_EQ(SqliteStorage(folder.path(), writer).load(),
              (PreferenceEntries{{"coinsCount", "259"}}));
    EXPECT_EQ(Database(file).run("SELECT sql FROM sqlite_schema WHERE name = 'entries'"),
              (std::vector<Database::Row>{
                  {PreferenceValue{"CREATE TABLE entries(key TEXT PRIMARY KEY, value)"}}}));
}

TEST_F(SqliteStorageTest, RefusesASecondCopyUntilTheFirstHasGone) {
    {
        const Start first(folder);
        // Both copies live in one process, so a POSIX record lock, which does not hold against its
        // own process, could not keep them apart. With parentheses, `Start(folder);` would declare
        // a variable named `folder`.
        EXPECT_THAT([&] { Start{folder}; },
                    ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    }
    EXPECT_NO_THROW(Start{folder});
}

TEST_F(SqliteStorageTest, SetsEachDamagedFileAsideAndCarriesOnFromTheBackup) {
    saveCoins(5);
    saveCoins(9);
    const std::string sound = *readFile(file);
    constexpr std::size_t pageSize = 4096;
    // SQLite takes an empty file for a new database, so it would not complain of the second case
    // by itself. The last case overwrites the second page alone and leaves the header intact, so
    // the damage lies deeper than the first bytes.
    const std::vector<std::string> damaged{
        "not a database at all", "", sound.substr(0, sound.size() / 2),
        std::string(sound).replace(pageSize, pageSize, pageSize, 'x')};
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        folder.write("preferences.db", damaged[i]);
        EXPECT_EQ(savedCoins(), 5) << i;
    }
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_EQ(readFile(file + ".damaged-" + std::to_string(i + 1)), damaged[i]) << i;
    }
}

TEST_F(SqliteStorageTest, ASaveThatIsGoneOrIsNoFileGivesWayToTheBackupWithoutAWait) {
    saveCoins(5);
    saveCoins(9); // its start backed up the 5
    const auto newGame = [&] {
        Database(file).run("CREATE TABLE entries(key TEXT PRIMARY KEY, value)");
    };
    // The order counts, as the things set aside are numbered: the dangling link gets 1, the folder
    // 2, the pipe 3, and the link to that pipe 4. A deleted save and a new game leave nothing to
    // set aside, so there is no 5.
    const std::pair<std::string, std::function<void()>> losses[]{
        {"deleted", [] {}},
        {"a dangling link", [&] { fs::create_symlink(folder / "gone", file); }},
        {"a folder", [&] { fs::create_directories(file + "/inside"); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"a link to a pipe", [&] { fs::create_symlink(file + ".damaged-3", file); }},
        {"a new game", newGame},
    };
    const Deadline noWait(std::chrono::seconds{20});
    for (const auto& [loss, inItsPlace] : losses) {
        fs::remove(file);
        inItsPlace();
        EXPECT_EQ(savedCoins(), 5) << loss;
    }
    EXPECT_TRUE(fs::is_symlink(file + ".damaged-1"));
    EXPECT_TRUE(fs::is_directory(file + ".damaged-2/inside"));
    EXPECT_TRUE(fs::is_fifo(file + ".damaged-3"));
    EXPECT_TRUE(fs::is_symlink(file + ".damaged-4"));
    EXPECT_FALSE(fs::exists(file + ".damaged-5"));
}

TEST_F(SqliteStorageTest, APipeWhereAFileIsDraftedHoldsNothingUp) {
    saveCoins(5);
    // Opening a pipe to write blocks until somebody reads it, so a draft that simply opened what
    // lies under its name would hang until the alarm ends the test program.
    const Deadline noWait(std::chrono::seconds{10});
    for (const char* draft : {"preferences.db.part", "preferences.backup.db.part"})
        ASSERT_EQ(mkfifo((folder / draft).c_str(), 0600), 0);
    saveCoins(9); // which backs up the 5
    std::filesystem::remove(file);
    EXPECT_EQ(savedCoins(), 5);
}

TEST_F(SqliteStorageTest, WhatIsNoFileAndCannotBeSetAsideStopsTheStartAndIsNamed) {
    saveCoins(5);
    saveCoins(5); // and backed up
    fs::remove(file);
    fs::create_directory(file);
    // Mode 0500 lets the folder be listed and entered but not changed, so the directory in the
    // save's place cannot be renamed. Once the mode is back, the next start moves it away and
    // reads the 5 from the backup.
    expectInFoldersOf({0500}, [&] {
        return refuses([&] { Start{folder}; }, file + ": it is not a file and cannot be set aside");
    });
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_EQ(savedCoins(), 5);
}

TEST_F(SqliteStorageTest, SettingASaveAsideGivesUpAfterTenThousandNamesAndReplacesNone) {
    const std::string damaged = "not a database at all";
    folder.write("preferences.db", damaged);
    for (int number = 1; number <= 10000; ++number)
        folder.write("preferences.db.damaged-" + std::to_string(number), "the player's");
    EXPECT_THAT([&] { Start{folder}; },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot be set aside")));
    EXPECT_EQ(readFile(file), damaged);
    EXPECT_EQ(readFile(file + ".damaged-10000"), "the player's");
    EXPECT_FALSE(fs::exists(file + ".damaged-10001"));
}

TEST_F(SqliteStorageTest, StartsAfreshWhenTheBackupIsDamagedToo) {
    folder.write("preferences.db", "rubbish");
    folder.write("preferences.backup.db", "more rubbish");
    EXPECT_EQ(savedCoins(), -1);
    saveCoins(3);
    EXPECT_EQ(savedCoins(), 3);
}

TEST_F(SqliteStorageTest, AFullDiskLeavesTheLastGoodStateAndTheChangesWait) {
    saveCoins(5);
    Start start(folder);
    start.preferences.setInt(SharedPreferences::coinsCount, 6);
    start.preferences.setString(SharedPreferences::packageURL, std::string(1 << 20, 'x'));

    {
        // The megabyte of text cannot fit below 65536 bytes. The limit comes after the start, so
        // that opening the files still succeeds.
        const FileSizeLimit tight(64 << 10);
        // Handed over at once, and written while the disk is still full.
        EXPECT_TRUE(start.preferences.flush());
        // Waits for the write while the limit holds; otherwise it might come after the limit is
        // lifted and succeed.
        start.writer.finish();
    }

    EXPECT_TRUE(start.storage.hasUnsaved());
    EXPECT_EQ(start.storage.load(), (PreferenceEntries{{"coinsCount", 5}}));
    // With nothing changed since, the next flush tells of the failure and writes them again.
    EXPECT_FALSE(start.preferences.flush());
    EXPECT_EQ(Preferences(start.storage).getInt(SharedPreferences::coinsCount), 6);
    EXPECT_FALSE(start.storage.hasUnsaved());
    EXPECT_TRUE(start.preferences.flush());
}

TEST_F(SqliteStorageTest, ADamagedFileThatFindsNoRoomIsNotSetAsideInPart) {
    const std::string damaged = "not a database at all";
    folder.write("preferences.db", damaged);
    {
        // With a limit of 0 no regular file can take a single byte, and the failed attempt must
        // not leave a stump under the new name. The damaged file stays put, for the next start to
        // set aside whole.
        const FileSizeLimit full(0);
        EXPECT_THAT([&] { Start{folder}; },
                    ThrowsMessage<std::runtime_error>(HasSubstr("cannot be set aside")));
    }
    EXPECT_FALSE(fs::exists(file + ".damaged-1"));
    EXPECT_EQ(savedCoins(), -1);
    EXPECT_EQ(readFile(file + ".damaged-1"), damaged);
}

TEST_F(SqliteStorageTest, AFolderThatCannotBeListedOrEnteredIsNeitherANewGameNorShared) {
    saveCoins(5);
    expectInEachHiddenFolder([&] {
        // Two outcomes pass: the first start refuses and names the folder, or it reads the 5 and a
        // second start beside it refuses and names the folder.
        try {
            const Start first(folder);
            if (first.preferences.getInt(SharedPreferences::coinsCount, -1) != 5) {
                std::cerr << "started over\n";
                return false;
            }
            Start{folder};
            std::cerr << "let a second copy in\n";
            return false;
        } catch (const std::runtime_error& refused) {
            return mentions(refused, folder.path());
        }
    });
    EXPECT_EQ(savedCoins(), 5);
}

TEST_F(SqliteStorageTest, TheGameRefusesAFolderThatItCannotListEnterOrWriteToAndNamesIt) {
    saveCoins(5);
    expectInFoldersOf({0, 0300, 0500, 0600}, [&] {
        return refuses([&] { const Simulation game({.data = folder.path()}); },
                       folder.path() + " as the data folder: Permission denied");
    });
}

TEST_F(SqliteStorageTest, ASaveThatTheGameMayNotWriteIsRefusedAndNamed) {
    saveCoins(5);
    // Without the game's check of the folder, where SQLite can make no file beside the save.
    expectInFoldersOf(
        {0500}, [&] { return refuses([&] { Start{folder}; }, "Cannot save the game to " + file); });
    fs::permissions(file, fs::perms{0444});
    expectInFoldersOf({0700}, [&] {
        return refuses([&] { const Simulation game({.data = folder.path()}); },
                       "Cannot save the game to " + file);
    });
    // SQLite gives the files that it makes beside the save the save's own mode, and a player who
    // puts back only the save's is told of them.
    fs::permissions(file, fs::perms{0644});
    // The -shm file still has the 0444 that it took from the save, so mending the save's mode
    // alone is not enough.
    expectInFoldersOf({0700}, [&] {
        return refuses([&] { Start{folder}; },
                       fmt::format("readonly database ({}-shm may not be written)", file));
    });
    fs::permissions(file + "-shm", fs::perms{0644});
    EXPECT_EQ(savedCoins(), 5);
}

TEST_F(SqliteStorageTest, AKilledProcessLosesNothingFlushedAndLeavesNoHalfFlush) {
    for (int round = 0; round < 8; ++round) {
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t child = fork();
        if (child == 0) {
            for (Start start(folder);;) {
                // Both counts change in one flush, so unequal counts after the kill would show
                // half of it.
                const int coins = start.preferences.increment(SharedPreferences::coinsCount);
                start.preferences.setInt(SharedPreferences::diamondsCount, coins);
                if (!start.preferences.flush()) _exit(1);
                // Only what is written counts as flushed.
                start.writer.finish();
                if (start.storage.hasUnsaved() || write(channel[1], &coins, sizeof coins) < 0)
                    _exit(1);
            }
        }
        // While the parent held a write end, the loop below would never reach the end of the
        // channel.
        close(channel[1]);
        int flushed = 0;
        EXPECT_GT(read(channel[0], &flushed, sizeof flushed), 0);
        // From 0 to 4900 microseconds over the rounds, so that the kill can strike at different
        // moments of a flush.
        usleep(round * 700);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // Reads up to the last number reported; at the end of the channel `read` returns 0 and
        // leaves that number in `flushed`.
        while (read(channel[0], &flushed, sizeof flushed) > 0) {
        }
        close(channel[0]);

        const Start after(folder);
        // The child may die between writing and reporting: with 41 reported and 42 saved, 42 >= 41
        // holds, while 40 would be a loss.
        EXPECT_GE(after.preferences.getInt(SharedPreferences::coinsCount), flushed);
        EXPECT_EQ(after.preferences.getInt(SharedPreferences::diamondsCount),
                  after.preferences.getInt(SharedPreferences::coinsCount));
    }
}

} // namespace
} // namespace skillet
