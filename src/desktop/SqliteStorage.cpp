#include "desktop/SqliteStorage.h"

#include "desktop/Database.h"
#include "desktop/Files.h"
#include "platform/DiskWriter.h"
#include "platform/Log.h"

#include <fmt/ranges.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <ranges>
#include <span>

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
/// let the game see: that is no proof that the file is missing. The save may be a link to a file,
/// but what stands beside it must be a file itself, since SQLite would write through a link.
Found whatIsAt(const std::string& file, bool followLinks = true) {
    struct stat about {};
    if (lstat(file.c_str(), &about) != 0) {
        if (errno == ENOENT) return Found::Nothing;
        throw Database::Error(fmt::format("cannot tell whether {} is there: {}",
                                          fs::path(file).filename().string(),
                                          std::generic_category().message(errno)),
                              false);
    }
    if (!followLinks) return S_ISREG(about.st_mode) ? Found::File : Found::Other;
    return isOrdinaryFile(file) ? Found::File : Found::Other;
}

bool isThere(const std::string& file) {
    return whatIsAt(file, false) != Found::Nothing;
}

/// The files that SQLite opens beside the save.
auto besideTheSave() {
    return Database::fileEndings | std::views::drop(1) |
           std::views::transform([](std::string_view ending) { return std::string(ending); });
}

std::runtime_error unreadable(const std::string& file, std::string_view reason) {
    return std::runtime_error(fmt::format("Cannot read the saved game {}: {}", file, reason));
}

bool isNoRoom(std::error_code error) {
    return error == std::errc::no_space_on_device || error == std::errc::file_too_large ||
           error.value() == EDQUOT;
}

/// Far larger than any save that play can make, and small enough to judge in memory.
constexpr std::size_t largestSave = std::size_t{64} << 20;

constexpr const char* createTable = "CREATE TABLE entries(key TEXT PRIMARY KEY, value)";

/// What the game's own table holds, and nothing else: no other table, index, view or trigger.
const std::vector<Database::Row>& gameSchema() {
    using Column = std::optional<PreferenceValue>;
    static const std::vector<Database::Row> schema{
        {Column{"table"}, Column{"entries"}, Column{"entries"}, Column{createTable}},
        {Column{"index"}, Column{"sqlite_autoindex_entries_1"}, Column{"entries"}, std::nullopt},
    };
    return schema;
}

/// A key that is text, and a value that a preference can hold: a number or a text. An integer
/// beyond the limits of an int is read as a real, and its entry's bounds stop it at the top.
constexpr const char* readable =
    "typeof(key) = 'text' AND typeof(value) IN ('integer', 'real', 'text')";

PreferenceEntries readEntries(Database& database) {
    PreferenceEntries entries;
    const std::string select = fmt::format("SELECT key, value FROM entries WHERE {}", readable);
    for (Database::Row& row : database.run(select.c_str())) {
        entries.emplace_back(std::get<std::string>(*row[0]), std::move(*row[1]));
    }
    return entries;
}

/// Each entry that the game cannot read, which it takes as unset.
void logUnreadable(Database& database, const std::string& file) {
    const std::string select = fmt::format(
        "SELECT quote(key), typeof(value), substr(quote(value), 1, 40) FROM entries WHERE NOT ({})",
        readable);
    for (const Database::Row& row : database.run(select.c_str())) {
        const auto text = [](const std::optional<PreferenceValue>& column) {
            const auto* found = column ? std::get_if<std::string>(&*column) : nullptr;
            return found ? *found : std::string();
        };
        Log::error("{}: dropped the entry {}, whose value {} ({}) no preference can hold", file,
                   text(row[0]), text(row[2]), text(row[1]));
    }
}

/// The save and what SQLite would play back into it, as bytes. The index of the log is left out:
/// whoever opens the save first builds it again from the log.
std::optional<Database::Files> filesOf(const std::string& file) {
    Database::Files files;
    for (const std::string_view ending : Database::fileEndings) {
        const std::string name = file + std::string(ending);
        if (ending == "-shm" || !isThere(name)) continue;
        std::error_code why;
        std::optional<std::string> bytes = readFile(name, largestSave, &why);
        if (!bytes) throw unreadable(name, why.message());
        if (bytes->size() > largestSave) {
            Log::error("{} is larger than any save", name);
            return std::nullopt;
        }
        files.emplace_back(ending, std::move(*bytes));
    }
    return files;
}

/// SQLite takes paths of at most 512 bytes, which a deep folder's exceed. The folder's descriptor
/// gives it a short one that leads there, wherever it lies.
std::string nameForSqlite(const std::string& folder, int descriptor) {
    std::string byDescriptor = fmt::format("/proc/self/fd/{}", descriptor);
    struct stat there {};
    struct stat here {};
    if (stat(byDescriptor.c_str(), &there) == 0 && fstat(descriptor, &here) == 0 &&
        there.st_dev == here.st_dev && there.st_ino == here.st_ino)
        return byDescriptor;
    constexpr std::size_t longestForSqlite =
        512 - std::string_view("/preferences.db-journal").size();
    if (folder.size() < longestForSqlite) return folder;
    throw std::runtime_error(
        fmt::format("Cannot keep the saved game in {}: its path is longer than {} bytes", folder,
                    longestForSqlite));
}

/// Sets aside what stands under the database's name followed by one of `endings` and is not a file
/// itself, each alone. Throws when one has to stay.
void setAsideWhatIsNoFile(const std::string& database, std::span<const std::string_view> endings) {
    for (const std::string_view ending : endings) {
        const std::string file = database + std::string(ending);
        try {
            if (whatIsAt(file, false) != Found::Other) continue;
        } catch (const Database::Error& error) {
            throw unreadable(database, error.what());
        }
        const std::array alone{ending};
        const auto aside = setAside(database, alone, Keeping::Move);
        if (!aside) throw unreadable(file, "it is not a file and cannot be set aside");
        Log::error("{} is not a file, and is set aside as {}{}", file, *aside, ending);
    }
}

/// Which of the save's files the game may not write, as SQLite gives those that it makes beside the
/// save the save's own mode: a save that is made writable again may leave them as they were.
std::string whatMayNotBeWritten(const std::string& database) {
    std::vector<std::string> refused;
    for (const std::string_view ending : Database::fileEndings) {
        const std::string file = database + std::string(ending);
        struct stat about {};
        if (lstat(file.c_str(), &about) == 0 &&
            faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0)
            refused.push_back(file);
    }
    if (refused.empty()) return {};
    return fmt::format(" ({} may not be written)", fmt::join(refused, ", "));
}

} // namespace

struct SqliteStorage::Judgement {
    enum class Verdict {
        Missing,
        Sound,
        /// Sound, but its table is not the game's own.
        Foreign,
        Damaged,
    };
    Verdict verdict;
    PreferenceEntries entries;
};

namespace {

using Judgement = SqliteStorage::Judgement;
using Verdict = Judgement::Verdict;

/// SQLite plays the journal back into the copy, as the game's connection would into the save.
Judgement judgeCopy(const std::optional<Database::Files>& files, const std::string& file) {
    if (!files) return {Verdict::Damaged, {}};
    try {
        Database copy(*files);
        const Database::Row passed{PreferenceValue{"ok"}};
        if (copy.run("PRAGMA integrity_check(1)").at(0) != passed)
            throw Database::Error("it fails the integrity check", true);
        const bool isOwn =
            copy.run("SELECT type, name, tbl_name, sql FROM sqlite_schema ORDER BY name") ==
            gameSchema();
        logUnreadable(copy, file);
        PreferenceEntries entries = readEntries(copy);
        if (!isOwn) Log::error("{} holds a table that is not the game's own", file);
        return {isOwn ? Verdict::Sound : Verdict::Foreign, std::move(entries)};
    } catch (const Database::Error& error) {
        // Nothing of the disk stands in the way of a copy in memory: its bytes are at fault.
        Log::error("{} is damaged: {}", file, error.what());
        return {Verdict::Damaged, {}};
    }
}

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
    int descriptor() const { return descriptor_; }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_;
};

SqliteStorage::SqliteStorage(const std::string& folder, DiskWriter& disk)
    : file_(folder + "/preferences.db"), backup_(folder + "/preferences.backup.db"), disk_(disk) {
    std::error_code showsWhenOpening;
    fs::create_directories(folder, showsWhenOpening);
    lock_ = std::make_unique<FolderLock>(folder);
    opened_ = nameForSqlite(folder, lock_->descriptor()) + "/preferences.db";

    clearTheWay();
    settle();
    for (bool damageMayShow = true;; damageMayShow = false) {
        try {
            proveWritable();
            break;
        } catch (const Database::Error& error) {
            writer_.reset();
            if (error.isRefusal || (error.isDamage && !damageMayShow)) {
                throw std::runtime_error(fmt::format("Cannot save the game to {}: {}{}", file_,
                                                     error.what(), whatMayNotBeWritten(file_)));
            }
            if (!error.isDamage) {
                // As on a full disk: the changes wait for a save that works.
                Log::error("Cannot save to {} for now: {}", file_, error.what());
                break;
            }
            Log::error("{} is damaged: {}", file_, error.what());
            restoreBackup(setAside());
        }
    }
    backUp();
}

SqliteStorage::~SqliteStorage() {
    disk_.finish();
}

Judgement SqliteStorage::judge() const {
    try {
        switch (whatIsAt(file_)) {
        case Found::Nothing: return {Verdict::Missing, {}};
        case Found::Other: Log::error("{} is not a file", file_); return {Verdict::Damaged, {}};
        case Found::File: break;
        }
        for (const std::string& ending : besideTheSave()) {
            if (whatIsAt(file_ + ending, false) == Found::Other)
                throw Database::Error(fmt::format("{}{} is not a file", file_, ending), true);
        }
        return judgeCopy(filesOf(file_), file_);
    } catch (const Database::Error& error) {
        if (!error.isDamage) throw unreadable(file_, error.what());
        Log::error("{} is damaged: {}", file_, error.what());
        return {Verdict::Damaged, {}};
    }
}

void SqliteStorage::settle() {
    const Judgement found = judge();
    switch (found.verdict) {
    case Verdict::Missing:
        removeSave();
        if (isThere(backup_)) {
            Log::error("{} is missing", file_);
            restoreBackup(std::nullopt);
        }
        return;
    case Verdict::Sound:
        if (found.entries.empty() && isThere(backup_)) {
            // Deleted, or replaced by a new game: either way the backup knows more.
            Log::error("{} holds no progress", file_);
            restoreBackup(std::nullopt);
        }
        return;
    case Verdict::Foreign: {
        const std::string kept = setAside();
        if (found.entries.empty()) {
            restoreBackup(kept);
        } else {
            carry(found.entries);
        }
        return;
    }
    case Verdict::Damaged: restoreBackup(setAside()); return;
    }
}

void SqliteStorage::clearTheWay() const {
    // What is not a file holds nothing of the save, and SQLite must never open it.
    setAsideWhatIsNoFile(file_, std::span(Database::fileEndings).subspan(1));
}

/// A damaged file is copied rather than moved, and so are the files beside it, so that a start
/// killed halfway finds the same damage again. What is not a file cannot be copied, and is moved.
std::string SqliteStorage::setAside() const {
    const bool isFile = whatIsAt(file_) == Found::File;
    const auto aside = skillet::setAside(file_, Database::fileEndings, Keeping::Copy);
    if (!aside) {
        throw unreadable(file_, isFile ? "it is damaged and cannot be set aside"
                                       : "it is not a file and cannot be set aside");
    }
    Log::info("Set the damaged file aside as {}", *aside);
    return *aside;
}

void SqliteStorage::restoreBackup(const std::optional<std::string>& keptSave) {
    removeSave();
    const Found found = whatIsAt(backup_);
    std::optional<std::string> backup;
    if (found == Found::File) backup = readFile(backup_, largestSave);
    if (backup && judgeCopy(Database::Files{{"", *backup}}, backup_).verdict == Verdict::Sound) {
        if (!replaceFile(file_, *backup))
            throw unreadable(file_, "its backup cannot be put in place");
        Log::info("Carrying on from the backup of the last good start");
        return;
    }
    const std::string kept =
        keptSave ? fmt::format(" The damaged save is kept as {}.", *keptSave) : std::string();
    if (found == Found::Nothing) {
        if (keptSave) Log::error("Starting a new game: there is no backup.{}", kept);
        return;
    }
    const char* what = found == Found::File ? "the backup cannot be read" : "the backup is no file";
    if (const auto aside = skillet::setAside(backup_, Database::fileEndings, Keeping::Move)) {
        Log::error("Starting a new game: {}.{} The backup is kept as {}.", what, kept, *aside);
    } else {
        Log::error("Starting a new game: {}, and stays as it is.{}", what, kept);
    }
}

void SqliteStorage::carry(const PreferenceEntries& entries) {
    Database fresh(":memory:");
    fresh.run(createTable);
    fresh.run("BEGIN");
    for (const auto& [key, value] : entries)
        fresh.run("INSERT OR REPLACE INTO entries(key, value) VALUES(?, ?)", {key, value});
    fresh.run("COMMIT");
    removeSave();
    if (!replaceFile(file_, fresh.image()))
        throw unreadable(file_, "its entries cannot be carried into a table of the game's own");
    Log::info("Carried the {} entries of {} into a table of the game's own", entries.size(), file_);
}

void SqliteStorage::removeSave() const {
    // A journal that has outlived its database would be replayed into the next one. The database
    // goes first, so that a start killed in between finds no save, rather than one without the
    // journal that it needs.
    std::error_code absent;
    for (const std::string_view ending : Database::fileEndings)
        fs::remove(file_ + std::string(ending), absent);
}

void SqliteStorage::proveWritable() {
    Database& database = writer();
    database.run("BEGIN IMMEDIATE");
    database.run(fmt::format("DELETE FROM entries WHERE NOT ({})", readable).c_str());
    // A key that the game never uses.
    const std::string marker = "  written at the start";
    database.run("INSERT OR REPLACE INTO entries(key, value) VALUES(?, 1)", {marker});
    database.run("DELETE FROM entries WHERE key = ?", {marker});
    database.run("COMMIT");
}

void SqliteStorage::backUp() {
    if (!writer_) return;
    try {
        // A new game that has not been played must not take the place of one that has.
        if (writer_->run("SELECT 1 FROM entries LIMIT 1").empty()) return;
        const std::string image = writer_->image();
        setAsideWhatIsNoFile(backup_, Database::fileEndings);
        replaceFile(backup_, image);
    } catch (const Database::Error& error) {
        Log::error("Cannot back up {}: {}", file_, error.what());
        writer_.reset();
    } catch (const std::runtime_error& error) {
        Log::error("Cannot back up {}: {}", file_, error.what());
    }
}

bool SqliteStorage::forgetBackup() const {
    for (const std::string_view ending : Database::fileEndings) {
        const std::string file = backup_ + std::string(ending);
        if (unlink(file.c_str()) == 0 || errno == ENOENT) continue;
        const std::error_code error(errno, std::generic_category());
        const std::array alone{ending};
        if (error == std::errc::is_a_directory && skillet::setAside(backup_, alone, Keeping::Move))
            continue;
        Log::error("Cannot forget the backup {}: {}", file, error.message());
        return false;
    }
    // Else a power cut could bring the backup back beside the emptied save.
    if (fsync(lock_->descriptor()) == 0) return true;
    Log::error("Cannot forget the backup {}: {}", backup_, std::generic_category().message(errno));
    return false;
}

Database& SqliteStorage::writer() {
    if (writer_) return *writer_;
    if (!isThere(file_)) {
        removeSave();
        // The file appears with its table or not at all, so one without it is always damaged.
        Database empty(":memory:");
        empty.run(createTable);
        std::error_code why;
        if (!replaceFile(file_, empty.image(), &why))
            throw Database::Error(fmt::format("it cannot be created: {}", why.message()), false,
                                  !isNoRoom(why));
    }
    auto database = std::make_unique<Database>(opened_);
    database->run("PRAGMA journal_mode=WAL");
    database->run("PRAGMA synchronous=FULL");
    writer_ = std::move(database);
    return *writer_;
}

PreferenceEntries SqliteStorage::load() {
    disk_.finish();
    try {
        if (writer_) return readEntries(*writer_);
    } catch (const Database::Error& error) {
        Log::error("Cannot read {}: {}", file_, error.what());
        writer_.reset();
    }
    // Without a connection that may write, as on a full disk, a copy is read as it would be.
    return judge().entries;
}
bool SqliteStorage::save(const PreferenceEntries& changes, bool replaceAll) {
    const bool failedBefore = failed_;
    disk_.add([this, changes, replaceAll] {
        if (replaceAll) {
            unsaved_.clear();
            unsavedReplaceAll_ = true;
        }
        for (const auto& [key, value] : changes) unsaved_.insert_or_assign(key, value);
        if (unsaved_.empty() && !unsavedReplaceAll_) return;
        failed_ = !write({unsaved_.begin(), unsaved_.end()}, unsavedReplaceAll_);
        if (failed_) return;
        unsaved_.clear();
        unsavedReplaceAll_ = false;
    });
    return !failedBefore;
}

bool SqliteStorage::write(const PreferenceEntries& changes, bool replaceAll) {
    // The game's data was reset, and the backup must not bring it back at the next start. It goes
    // first, so that a game killed in between starts again as it was before the reset.
    if (replaceAll && changes.empty() && !forgetBackup()) return false;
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
