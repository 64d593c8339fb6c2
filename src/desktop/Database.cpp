#include "desktop/Database.h"

#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <utility>

namespace skillet {
namespace {

/// Long enough to sit out somebody's look at the file, short enough not to freeze the game.
constexpr int busyWaitMilliseconds = 100;

/// Whether `name` is one of the files of a database opened before, and which of them.
std::optional<std::string_view> endingOf(const std::set<std::string, std::less<>>& databases,
                                         std::string_view name) {
    for (const std::string_view ending : Database::fileEndings) {
        if (name.ends_with(ending) &&
            databases.contains(name.substr(0, name.size() - ending.size())))
            return ending;
    }
    return std::nullopt;
}

/// SQLite's own files on the disk, where it may open a database and the files that
/// `Database::fileEndings` names beside it, when they are files, and nothing else. A journal may
/// name another file, as the journal of a transaction over several databases, which SQLite would
/// open, play back and delete: here that file is never there. A path is taken as it is given, with
/// no links followed, so that a short one through a folder's descriptor stays short.
namespace disk {

std::mutex mutex;
std::set<std::string, std::less<>> databases;

bool mayOpen(const char* name, int flags) {
    if ((flags & SQLITE_OPEN_SUPER_JOURNAL) != 0) return false;
    {
        const std::scoped_lock guard(mutex);
        if ((flags & SQLITE_OPEN_MAIN_DB) != 0) {
            databases.emplace(name);
        } else if (!endingOf(databases, name)) {
            return false;
        }
    }
    // Looked at without opening it, since opening a pipe may wait for ever.
    struct stat about {};
    if (stat(name, &about) != 0) return errno == ENOENT;
    return S_ISREG(about.st_mode);
}

bool isKnown(const char* name) {
    const std::scoped_lock guard(mutex);
    return endingOf(databases, name).has_value();
}

int open(sqlite3_vfs* system, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    file->pMethods = nullptr;
    if (name && !mayOpen(name, flags)) return SQLITE_CANTOPEN;
    sqlite3_vfs* base = static_cast<sqlite3_vfs*>(system->pAppData);
    return base->xOpen(base, name, file, flags, outFlags);
}

int remove(sqlite3_vfs* system, const char* name, int syncFolder) {
    if (!isKnown(name)) return SQLITE_IOERR_DELETE;
    sqlite3_vfs* base = static_cast<sqlite3_vfs*>(system->pAppData);
    return base->xDelete(base, name, syncFolder);
}

int access(sqlite3_vfs* system, const char* name, int flags, int* result) {
    *result = 0;
    if (!isKnown(name)) return SQLITE_OK;
    sqlite3_vfs* base = static_cast<sqlite3_vfs*>(system->pAppData);
    return base->xAccess(base, name, flags, result);
}

int fullPath(sqlite3_vfs* system, const char* name, int size, char* out) {
    sqlite3_vfs* base = static_cast<sqlite3_vfs*>(system->pAppData);
    if (name[0] != '/') return base->xFullPathname(base, name, size, out);
    if (std::strlen(name) >= static_cast<std::size_t>(size)) return SQLITE_CANTOPEN;
    std::strcpy(out, name);
    return SQLITE_OK;
}

} // namespace disk

/// Files that live in memory alone, each under its own name.
namespace memory {

struct File {
    sqlite3_file base;
    /// Owned here, and shared with the folder while the name is there.
    std::shared_ptr<std::string>* bytes;
};

/// Larger than any save that play can make.
constexpr std::size_t largestFile = std::size_t{256} << 20;
constexpr int sectorSize = 4096;

std::mutex mutex;
std::map<std::string, std::shared_ptr<std::string>, std::less<>> files;
int copies = 0;

std::string& bytesOf(sqlite3_file* file) {
    return **reinterpret_cast<File*>(file)->bytes;
}

int close(sqlite3_file* file) {
    delete reinterpret_cast<File*>(file)->bytes;
    return SQLITE_OK;
}

int read(sqlite3_file* file, void* into, int amount, sqlite3_int64 offset) {
    const std::string& bytes = bytesOf(file);
    const auto start = static_cast<std::size_t>(offset);
    const std::size_t got =
        start < bytes.size() ? std::min<std::size_t>(amount, bytes.size() - start) : 0;
    if (got > 0) std::memcpy(into, bytes.data() + start, got);
    if (got == static_cast<std::size_t>(amount)) return SQLITE_OK;
    std::memset(static_cast<char*>(into) + got, 0, amount - got);
    return SQLITE_IOERR_SHORT_READ;
}

int write(sqlite3_file* file, const void* from, int amount, sqlite3_int64 offset) {
    std::string& bytes = bytesOf(file);
    const auto end = static_cast<std::size_t>(offset) + amount;
    if (end > largestFile) return SQLITE_FULL;
    if (end > bytes.size()) bytes.resize(end);
    std::memcpy(bytes.data() + offset, from, amount);
    return SQLITE_OK;
}

int truncate(sqlite3_file* file, sqlite3_int64 size) {
    std::string& bytes = bytesOf(file);
    if (static_cast<std::size_t>(size) < bytes.size()) bytes.resize(size);
    return SQLITE_OK;
}

int sync(sqlite3_file*, int) {
    return SQLITE_OK;
}

int fileSize(sqlite3_file* file, sqlite3_int64* size) {
    *size = static_cast<sqlite3_int64>(bytesOf(file).size());
    return SQLITE_OK;
}

int lock(sqlite3_file*, int) {
    return SQLITE_OK;
}

int checkReservedLock(sqlite3_file*, int* result) {
    *result = 0;
    return SQLITE_OK;
}

int fileControl(sqlite3_file*, int, void*) {
    return SQLITE_NOTFOUND;
}

int sector(sqlite3_file*) {
    return sectorSize;
}

int characteristics(sqlite3_file*) {
    return SQLITE_IOCAP_POWERSAFE_OVERWRITE;
}

// Without the shared index of a write-ahead log, SQLite keeps it in memory, as it does for a
// connection that locks its database for itself.
const sqlite3_io_methods methods{
    .iVersion = 1,
    .xClose = close,
    .xRead = read,
    .xWrite = write,
    .xTruncate = truncate,
    .xSync = sync,
    .xFileSize = fileSize,
    .xLock = lock,
    .xUnlock = lock,
    .xCheckReservedLock = checkReservedLock,
    .xFileControl = fileControl,
    .xSectorSize = sector,
    .xDeviceCharacteristics = characteristics,
};

int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    file->pMethods = nullptr;
    std::shared_ptr<std::string> bytes;
    if (!name) {
        bytes = std::make_shared<std::string>();
    } else {
        if ((flags & SQLITE_OPEN_SUPER_JOURNAL) != 0) return SQLITE_CANTOPEN;
        const std::scoped_lock guard(mutex);
        const auto found = files.find(name);
        if (found != files.end()) {
            bytes = found->second;
        } else if ((flags & SQLITE_OPEN_CREATE) != 0) {
            bytes = files.emplace(name, std::make_shared<std::string>()).first->second;
        } else {
            return SQLITE_CANTOPEN;
        }
    }
    auto* opened = reinterpret_cast<File*>(file);
    opened->bytes = new std::shared_ptr<std::string>(std::move(bytes));
    opened->base.pMethods = &methods;
    if (outFlags) *outFlags = flags;
    return SQLITE_OK;
}

int remove(sqlite3_vfs*, const char* name, int) {
    const std::scoped_lock guard(mutex);
    if (const auto found = files.find(name); found != files.end()) files.erase(found);
    return SQLITE_OK;
}

/// As on the disk, an empty file is not there.
int access(sqlite3_vfs*, const char* name, int, int* result) {
    const std::scoped_lock guard(mutex);
    const auto found = files.find(name);
    *result = found != files.end() && !found->second->empty();
    return SQLITE_OK;
}

int fullPath(sqlite3_vfs*, const char* name, int size, char* out) {
    if (std::strlen(name) >= static_cast<std::size_t>(size)) return SQLITE_CANTOPEN;
    std::strcpy(out, name);
    return SQLITE_OK;
}

} // namespace memory

/// The same system as SQLite's own, with these in place of its files.
sqlite3_vfs systemFor(const char* name, decltype(sqlite3_vfs::xOpen) open,
                      decltype(sqlite3_vfs::xDelete) remove, decltype(sqlite3_vfs::xAccess) access,
                      decltype(sqlite3_vfs::xFullPathname) fullPath, int fileSize) {
    sqlite3_vfs* base = sqlite3_vfs_find(nullptr);
    sqlite3_vfs system = *base;
    system.iVersion = 2;
    system.szOsFile = fileSize;
    system.pNext = nullptr;
    system.zName = name;
    system.pAppData = base;
    system.xOpen = open;
    system.xDelete = remove;
    system.xAccess = access;
    system.xFullPathname = fullPath;
    return system;
}

constexpr const char* onDisk = "skilletmoor";
constexpr const char* inMemory = "skilletmoor-memory";

void registerSystems() {
    static const bool registered = [] {
        static sqlite3_vfs disk = systemFor(onDisk, disk::open, disk::remove, disk::access,
                                            disk::fullPath, sqlite3_vfs_find(nullptr)->szOsFile);
        static sqlite3_vfs memory =
            systemFor(inMemory, memory::open, memory::remove, memory::access, memory::fullPath,
                      static_cast<int>(sizeof(memory::File)));
        return sqlite3_vfs_register(&disk, 0) == SQLITE_OK &&
               sqlite3_vfs_register(&memory, 0) == SQLITE_OK;
    }();
    if (!registered) throw Database::Error("SQLite takes no file system of the game's", false);
}

int bindValue(sqlite3_stmt* statement, int index, const PreferenceValue& value) {
    if (const auto* whole = std::get_if<int>(&value))
        return sqlite3_bind_int(statement, index, *whole);
    if (const auto* real = std::get_if<double>(&value))
        return sqlite3_bind_double(statement, index, *real);
    const auto& text = std::get<std::string>(value);
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

std::optional<PreferenceValue> column(sqlite3_stmt* statement, int index) {
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER: {
        // One past the limits of an int reads as the real nearest to it, as SQLite would make of
        // it, so that the bounds of its entry can stop it at the top rather than lose it.
        const sqlite3_int64 whole = sqlite3_column_int64(statement, index);
        if (!std::in_range<int>(whole)) return static_cast<double>(whole);
        return static_cast<int>(whole);
    }
    case SQLITE_FLOAT: return sqlite3_column_double(statement, index);
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
        return std::string(text, sqlite3_column_bytes(statement, index));
    }
    default: return std::nullopt;
    }
}

} // namespace

/// The copy's files are there while the connection is.
struct Database::Copy {
    explicit Copy(const Files& copy)
        : folder(fmt::format("/copy-{}/", [] {
              const std::scoped_lock guard(memory::mutex);
              return ++memory::copies;
          }())) {
        const std::scoped_lock guard(memory::mutex);
        for (const auto& [ending, bytes] : copy) {
            memory::files[fmt::format("{}database{}", folder, ending)] =
                std::make_shared<std::string>(bytes);
        }
    }
    ~Copy() {
        const std::scoped_lock guard(memory::mutex);
        std::erase_if(memory::files,
                      [&](const auto& file) { return file.first.starts_with(folder); });
    }
    Copy(const Copy&) = delete;
    Copy& operator=(const Copy&) = delete;

    std::string folder;
};

Database::Database(const std::string& file) : handle_(nullptr, sqlite3_close) {
    open(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, onDisk);
}

Database::Database(const Files& copy)
    : copy_(std::make_unique<Copy>(copy)), handle_(nullptr, sqlite3_close) {
    open(copy_->folder + "database", SQLITE_OPEN_READWRITE, inMemory);
    // This keeps the log's index in memory instead of in a file.
    run("PRAGMA locking_mode=EXCLUSIVE");
}

Database::~Database() = default;

void Database::open(const std::string& name, int flags, const char* system) {
    registerSystems();
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(name.c_str(), &opened, flags, system);
    handle_.reset(opened);
    check(status);
    sqlite3_busy_timeout(opened, busyWaitMilliseconds);
}

void Database::check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_DONE) return;
    // The game's statements are fixed, so a plain error means that its table is not as it should
    // be.
    const bool damaged =
        status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
    const int kind = status & 0xff;
    const bool refused = kind == SQLITE_READONLY || kind == SQLITE_CANTOPEN ||
                         kind == SQLITE_PERM || kind == SQLITE_AUTH || kind == SQLITE_BUSY ||
                         kind == SQLITE_LOCKED;
    throw Error(sqlite3_errmsg(handle_.get()), damaged, refused);
}

std::vector<Database::Row> Database::run(const char* sql,
                                         const std::vector<PreferenceValue>& arguments) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    int index = 0;
    for (const PreferenceValue& argument : arguments)
        check(bindValue(statement, ++index, argument));

    std::vector<Row> rows;
    int status = sqlite3_step(statement);
    for (; status == SQLITE_ROW; status = sqlite3_step(statement)) {
        Row& row = rows.emplace_back();
        for (int i = 0; i < sqlite3_column_count(statement); ++i)
            row.push_back(column(statement, i));
    }
    check(status);
    return rows;
}

std::string Database::image() {
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, void (*)(void*)> bytes(
        sqlite3_serialize(handle_.get(), "main", &size, 0), sqlite3_free);
    if (!bytes) throw Error("its pages cannot be copied", false);
    return {bytes.get(), bytes.get() + size};
}

} // namespace skillet
