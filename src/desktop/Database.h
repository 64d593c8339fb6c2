/// A thin hold on one SQLite connection. Everything that fails throws `Database::Error`.
#pragma once

#include "platform/Preferences.h"

#include <optional>
#include <stdexcept>

struct sqlite3;

namespace skillet {

class Database {
public:
    struct Error : std::runtime_error {
        Error(const std::string& message, bool damaged)
            : std::runtime_error(message), isDamage(damaged) {}
        /// The file's contents are at fault, rather than the disk or a permission.
        bool isDamage;
    };

    enum class Access {
        Write, ///< creates the file if need be
        Read,
        // These two write nothing beside the file, so they need neither the right nor the room.
        Snapshot, ///< reads the main file alone
        Unshared, ///< reads its journal too, and trusts that nobody else is writing
    };
    /// A column is empty when it holds something that a preference cannot.
    using Row = std::vector<std::optional<PreferenceValue>>;

    Database(const std::string& file, Access access);

    std::vector<Row> run(const char* sql, const std::vector<PreferenceValue>& arguments = {});
    /// The bytes of a file with the same contents.
    std::string image();

private:
    void check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

} // namespace skillet
