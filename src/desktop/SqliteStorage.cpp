#include "desktop/SqliteStorage.h"

#include "desktop/Database.h"
#include "desktop/Files.h"
#include "platform/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace skillet {
namespace {

namespace fs = std::filesystem;

enum class Found {
    Nothing,
    File,
    /// A folder, a pipe, a device, or a link that leads to one of them or nowhere.
    Other,
};

/// Looks without opening, since opening a pipe may wait for ever. Throws when the folder does not
/// let the game see: that is no proof that the file is missing.
Found whatIsAt(const std::string& file) {
    struct stat about {};
    if (lstat(file.c_str(), &about) != 0) {
        if (errno == ENOENT) return Found::Nothing;
        throw Database::Error(fmt::format("cannot tell whether {} is there: {}",
                                          fs::path(file).filename().string(),
                                          std::generic_category().message(errno)),
                              false);
    }
    return isOrdinaryFile(file) ? Found::File : Found::Other;
}

bool isThere(const std::string& file) {
    return whatIsAt(file) != Found::Nothing;
}

/// Reads without changing the file, also in a folder that is full or cannot be written to.
std::vector<Database::Row> query(const std::string& file, const char* sql) {
    try {
        return Database(file, Database::Access::Read).run(sql);
    } catch (const Database::Error& error) {
        // The main file is the whole state only when no saves wait in the journal.
        std::error_code absent;
        const bool hasJournal = fs::file_size(file + "-wal", absent) > 0 && !absent;
        if (error.isDamage) throw;
        return Database(file, hasJournal ? Database::Access::Unshared : Database::Access::Snapshot)
            .run(sql);
    }
}

std::runtime_error unreadable(const std::string& file, const char* reason) {
    return std::runtime_error(fmt::format("Cannot read the saved game {}: {}", file, reason));
}

constexpr const char* selectEntries = "SELECT key, value FROM entries";

} // namespace

/// The system drops the lock when the process ends, however it ends.
class SqliteStorage::FolderLock {
public:
    explicit FolderLock(const std::string& folder)
        : descriptor_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
        const std::error_code error(errno, std::generic_category());
        if (descriptor_ >= 0) close(descriptor_);
        if (error == std::errc::operation_would_block) {
            throw std::runtime_error(fmt::format(
                "Skilletmoor is already running with the data folder {}. Two copies would "
                "overwrite each other's progress: close the other one, or choose another folder "
                "with --data.",
                folder));
        }
        // Without the lock, a second copy could start unseen.
        throw std::runtime_error(
            fmt::format("Cannot lock the data folder {} against a second copy of the game: {}",
                        folder, error.message()));
    }
    ~FolderLock() { close(descriptor_); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_;
};

SqliteStorage::SqliteStorage(const std::string& folder)
    : file_(folder + "/preferences.db"), backup_(folder + "/preferences.backup.db") {
    std::error_code showsWhenOpening;
    fs::create_directories(folder, showsWhenOpening);
    lock_ = std::make_unique<FolderLock>(folder);

    if (!isSound()) {
        setAside();
        restoreBackup();
    } else if (holdsNothing() && isThere(backup_)) {
        // Deleted, or replaced by a new game: either way the backup knows more.
        Log::error("{} holds no progress", file_);
        forgetJournal();
        restoreBackup();
    }
    backUp();
}

SqliteStorage::~SqliteStorage() = default;

bool SqliteStorage::isSound() const {
    try {
        if (!isThere(file_)) return true;
        for (const char* ending : {"", "-wal", "-shm"}) {
            if (whatIsAt(file_ + ending) == Found::Other)
                throw Database::Error(fmt::format("{}{} is not a file", file_, ending), true);
        }
        const Database::Row passed{PreferenceValue{"ok"}};
        if (query(file_, "PRAGMA integrity_check(1)").at(0) != passed) {
            throw Database::Error("it fails the integrity check", true);
        }
        query(file_, selectEntries);
        return true;
    } catch (const Database::Error& error) {
        if (!error.isDamage) throw unreadable(file_, error.what());
        Log::error("{} is damaged: {}", file_, error.what());
        return false;
    }
}

bool SqliteStorage::holdsNothing() const {
    try {
        return !isThere(file_) || query(file_, "SELECT 1 FROM entries LIMIT 1").empty();
    } catch (const Database::Error& error) {
        throw unreadable(file_, error.what());
    }
}

/// A damaged file is copied rather than moved, so that a start killed halfway finds the same damage
/// again. What is not a file cannot be copied, and is moved.
void SqliteStorage::setAside() const {
    std::string aside;
    for (int number = 1; aside.empty() || isThere(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", file_, number);
    }
    std::error_code error;
    const bool isFile = whatIsAt(file_) == Found::File;
    if (isFile) {
        fs::copy_file(file_, aside, error);
    } else {
        fs::rename(file_, aside, error);
    }
    if (error && isFile) {
        // A copy cut short by a full disk would be mistaken for the damaged file.
        std::error_code absent;
        fs::remove(aside, absent);
    }
    if (!error && isThere(file_ + "-wal")) fs::rename(file_ + "-wal", aside + "-wal", error);
    if (!error && whatIsAt(file_ + "-shm") == Found::Other)
        fs::rename(file_ + "-shm", aside + "-shm", error);
    if (error) {
        throw unreadable(file_, isFile ? "it is damaged and cannot be set aside"
                                       : "it is not a file and cannot be set aside");
    }
    fs::remove(file_ + "-shm", error);
    Log::info("Set the damaged file aside as {}", aside);
}

void SqliteStorage::restoreBackup() {
    const std::optional<std::string> backup = readFile(backup_);
    if (backup && !replaceFile(file_, *backup))
        throw unreadable(file_, "its backup cannot be put in place");
    if (backup && isSound()) {
        Log::info("Carrying on from the backup of the last good start");
        return;
    }
    if (backup) {
        setAside();
        // Its bytes are kept with the damaged files.
        fs::remove(backup_);
    }
    fs::remove(file_);
}

void SqliteStorage::forgetJournal() const {
    // A journal that has outlived its database would be replayed into the next one.
    std::error_code absent;
    for (const char* ending : {"-wal", "-shm"}) fs::remove(file_ + ending, absent);
}

void SqliteStorage::backUp() {
    try {
        Database& database = writer();
        // A new game that has not been played must not take the place of one that has.
        if (database.run("SELECT 1 FROM entries LIMIT 1").empty()) return;
        replaceFile(backup_, database.image());
    } catch (const Database::Error& error) {
        Log::error("Cannot back up {}: {}", file_, error.what());
        writer_.reset();
    }
}

Database& SqliteStorage::writer() {
    if (writer_) return *writer_;
    constexpr const char* createTable = "CREATE TABLE entries(key TEXT PRIMARY KEY, value)";
    if (!isThere(file_)) {
        forgetJournal();
        // The file appears with its table or not at all, so one without it is always damaged.
        Database empty(":memory:", Database::Access::Write);
        empty.run(createTable);
        if (!replaceFile(file_, empty.image()))
            throw Database::Error("it cannot be created", false);
    }
    auto database = std::make_unique<Database>(file_, Database::Access::Write);
    database->run("PRAGMA journal_mode=WAL");
    database->run("PRAGMA synchronous=FULL");
    writer_ = std::move(database);
    return *writer_;
}

PreferenceEntries SqliteStorage::load() {
    PreferenceEntries entries;
    try {
        if (!isThere(file_)) return entries;
        for (Database::Row& row : query(file_, selectEntries)) {
            const auto* key = row[0] ? std::get_if<std::string>(&*row[0]) : nullptr;
            if (key && row[1]) entries.emplace_back(*key, std::move(*row[1]));
        }
    } catch (const Database::Error& error) {
        throw unreadable(file_, error.what());
    }
    return entries;
}

bool SqliteStorage::save(const PreferenceEntries& changes, bool replaceAll) {
    try {
        Database& database = writer();
        database.run("BEGIN IMMEDIATE");
        if (replaceAll) database.run("DELETE FROM entries");
        for (const auto& [key, value] : changes) {
            database.run("INSERT OR REPLACE INTO entries(key, value) VALUES(?, ?)", {key, value});
        }
        database.run("COMMIT");
        return true;
    } catch (const Database::Error& error) {
        Log::error("Cannot save to {}: {}", file_, error.what());
        // Closing rolls the transaction back, and the next save starts afresh.
        writer_.reset();
        return false;
    }
}

} // namespace skillet
