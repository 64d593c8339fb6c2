/// A thin hold on one SQLite connection. Everything that fails throws `Database::Error`.
#pragma once

#include "platform/Preferences.h"

#include <array>
#include <optional>
#include <stdexcept>

struct sqlite3;

namespace skillet {

class Database {
public:
    struct Error : std::runtime_error {
        Error(const std::string& message, bool damaged, bool refused = false)
            : std::runtime_error(message), isDamage(damaged), isRefusal(refused) {}
        /// The file's contents are at fault, rather than the disk or a permission.
        bool isDamage;
        /// The file may not be written, or not by this connection: it is read-only, cannot be
        /// opened for writing, or another program holds it. Other failures, such as a full disk,
        /// may pass.
        bool isRefusal;
    };

    /// Every file that SQLite may open for a database, by what follows the database's own name:
    /// the database itself, its rollback journal, its write-ahead log and the log's index. It opens
    /// no other, and none of these that is not a file.
    static constexpr std::array<std::string_view, 4> fileEndings{"", "-journal", "-wal", "-shm"};
    /// The bytes of a database and of the files beside it, by their endings.
    using Files = std::vector<std::pair<std::string_view, std::string>>;

    /// A column is empty when it holds something that a preference cannot.
    using Row = std::vector<std::optional<PreferenceValue>>;

    /// Opens the file, creating it if need be, or ":memory:".
    explicit Database(const std::string& file);
    /// Opens a copy in memory of these files, which SQLite reads, plays its journal back into and
    /// writes as it would on the disk, where nothing changes.
    explicit Database(const Files& copy);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    std::vector<Row> run(const char* sql, const std::vector<PreferenceValue>& arguments = {});
    /// The bytes of a file with the same contents.
    std::string image();

private:
    struct Copy;

    void open(const std::string& name, int flags, const char* system);
    void check(int status) const;

    std::unique_ptr<Copy> copy_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

} // namespace skillet
