#include "desktop/Database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <cctype>
#include <utility>

namespace skillet {
namespace {

/// Long enough to sit out somebody's look at the file, short enough not to freeze the game.
constexpr int busyWaitMilliseconds = 100;

std::string addressOf(const std::string& file, Database::Access access) {
    std::string address = "file:";
    for (const unsigned char letter : file) {
        address += std::isalnum(letter) ? std::string(1, static_cast<char>(letter))
                                        : fmt::format("%{:02x}", letter);
    }
    if (access == Database::Access::Unshared) return address + "?vfs=unix-none";
    return access == Database::Access::Snapshot ? address + "?immutable=1" : address;
}

int bindValue(sqlite3_stmt* statement, int index, const PreferenceValue& value) {
    if (const auto* whole = std::get_if<int>(&value))
        return sqlite3_bind_int(statement, index, *whole);
    if (const auto* real = std::get_if<float>(&value))
        return sqlite3_bind_double(statement, index, *real);
    const auto& text = std::get<std::string>(value);
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

std::optional<PreferenceValue> column(sqlite3_stmt* statement, int index) {
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER:
        if (!std::in_range<int>(sqlite3_column_int64(statement, index))) return std::nullopt;
        return sqlite3_column_int(statement, index);
    case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement, index));
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
        return std::string(text, sqlite3_column_bytes(statement, index));
    }
    default: return std::nullopt;
    }
}

} // namespace

Database::Database(const std::string& file, Access access) : handle_(nullptr, sqlite3_close) {
    const int flags =
        access == Access::Write ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    sqlite3* opened = nullptr;
    const int status =
        sqlite3_open_v2(addressOf(file, access).c_str(), &opened, flags | SQLITE_OPEN_URI, nullptr);
    handle_.reset(opened);
    check(status);
    sqlite3_busy_timeout(opened, busyWaitMilliseconds);
    if (access == Access::Unshared) {
        // This keeps the journal's index in memory instead of in a file.
        run("PRAGMA locking_mode=EXCLUSIVE");
        check(sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
    }
}

void Database::check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_DONE) return;
    // The game's statements are fixed, so a plain error means that its table is not as it should
    // be.
    const bool damaged =
        status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
    throw Error(sqlite3_errmsg(handle_.get()), damaged);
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
