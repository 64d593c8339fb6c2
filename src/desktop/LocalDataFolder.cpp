/*
 * Keeps named files under one data folder and hands each change to a background writer, so that
 * callers do not wait for the disk. A change is first noted in a map of pending outcomes, keyed by
 * full path, and then queued; the queued task does the disk work and drops the note. Reads,
 * existence checks and listings look at that map before the disk, so a caller sees its own changes
 * at once. One mutex guards the map. Names are checked when a change is handed over and again when
 * it is carried out, as folders may have been swapped for links in between.
 */
#include "desktop/LocalDataFolder.h"

#include "desktop/Files.h"
#include "platform/DiskWriter.h"
#include "platform/Log.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <cstdlib>
#include <stdexcept>

namespace skillet {

namespace fs = std::filesystem;

namespace {

/// Whether every step from the data folder to `relative` is a folder of its own, rather than a link
/// that would lead out of it. A step that is not there passes when `mayBeMissing`.
bool isWithin(const fs::path& top, const fs::path& relative, bool mayBeMissing) {
    std::error_code unreadable;
    fs::path inside = top;
    // `symlink_status` does not follow links, so a link to a folder fails the check below. The
    // first missing step settles the answer, as nothing can stand beneath it.
    for (const fs::path& step : relative.lexically_normal()) {
        if (step.empty() || step == ".") continue;
        inside /= step;
        const fs::file_status status = fs::symlink_status(inside, unreadable);
        if (mayBeMissing && status.type() == fs::file_type::not_found) return true;
        if (!fs::is_directory(status)) return false;
    }
    return true;
}

void logCannotRemove(std::string_view name, std::error_code failure) {
    Log::error("Cannot remove \"{}\" from the data folder: {}", name, failure.message());
}

} // namespace

LocalDataFolder::LocalDataFolder(std::string folder, DiskWriter& writer)
    : folder_(std::move(folder)), writer_(writer) {
    std::error_code error;
    fs::create_directories(folder_, error);
    // Without the right to list and enter it, the saved game would look missing and be started
    // over; without the right to write, nothing that is played would be kept.
    if (!error && faccessat(AT_FDCWD, folder_.c_str(), R_OK | W_OK | X_OK, AT_EACCESS) != 0)
        error.assign(errno, std::generic_category());
    if (error) {
        throw std::runtime_error(
            fmt::format("Cannot use {} as the data folder: {}", folder_, error.message()));
    }
}

LocalDataFolder::~LocalDataFolder() {
    // Queued tasks hold `this` and use the map and the mutex, so the writer is finished while
    // those members still exist.
    writer_.finish();
}

std::string LocalDataFolder::defaultPath() {
    // As the base directory rules say, a relative path is ignored: it would lead somewhere else
    // from each folder that the game is started in.
    const auto absolute = [](const char* path) { return path && fs::path(path).is_absolute(); };
    // With XDG_DATA_HOME=/data the result is /data/Skilletmoor. A relative "data" is passed over
    // for HOME, and then for the user's entry in the password database.
    if (const char* data = std::getenv("XDG_DATA_HOME"); absolute(data))
        return (fs::path(data) / "Skilletmoor").string();
    const char* home = std::getenv("HOME");
    if (!absolute(home)) {
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : nullptr;
    }
    if (!absolute(home))
        throw std::runtime_error("There is no place for the game's data. Name one with --data.");
    return (fs::path(home) / ".local/share/Skilletmoor").string();
}

// Works on the text alone, without a look at the disk. "a/../b" becomes "b", while "a/../../b"
// becomes "../b" and is refused with an empty string. A zero byte is refused too, since system
// calls would end the path there.
std::string LocalDataFolder::pathOf(std::string_view name) const {
    const fs::path relative = fs::path(name).lexically_normal();
    const bool leadsOut =
        relative.is_absolute() || (!relative.empty() && *relative.begin() == "..");
    if (leadsOut || name.find('\0') != std::string_view::npos) return {};
    return folder_ / relative;
}

// Only the folders on the way are checked. A link under the last name passes, and is left to
// whatever opens, clears or removes it.
std::string LocalDataFolder::within(std::string_view name) const {
    std::string path = pathOf(name);
    if (path.empty() || !isWithin(folder_, fs::path(name).parent_path(), true)) return {};
    return path;
}

// The note has to be in place before the task is queued, since the task looks it up. With two
// writes to one file the count goes 1, 2, then back to 1 when the first is done, so the second's
// outcome stays visible until it reaches the disk.
void LocalDataFolder::hand(const std::string& file, Pending outcome, std::function<void()> write) {
    {
        const std::lock_guard lock(mutex_);
        Pending& pending = pending_[file];
        outcome.writes = pending.writes + 1;
        pending = std::move(outcome);
    }
    writer_.add([this, file, write = std::move(write)] {
        const auto made = [&] {
            const std::lock_guard lock(mutex_);
            const auto found = pending_.find(file);
            if (--found->second.writes == 0) pending_.erase(found);
            made_.notify_all();
        };
        try {
            write();
        } catch (...) {
            // A failed write has to be counted off as well, or a reader waiting for an unknown
            // outcome would wait for ever.
            made();
            throw;
        }
        made();
    });
}

// Waits only while the latest outcome is unknown, as after an append. The entry is looked up
// afresh after each wake, because it may have been erased or replaced. A queued task must not call
// this for its own file: it could wait for itself.
std::optional<LocalDataFolder::Pending> LocalDataFolder::pendingAt(const std::string& file) const {
    std::unique_lock lock(mutex_);
    for (;;) {
        const auto found = pending_.find(file);
        if (found == pending_.end()) return std::nullopt;
        if (found->second.isKnown) return found->second;
        made_.wait(lock);
    }
}

bool LocalDataFolder::exists(std::string_view name) const {
    std::error_code unreadable;
    const std::string file = within(name);
    if (file.empty()) return false;
    {
        const std::lock_guard lock(mutex_);
        // A pending append counts as a file without waiting for it; a pending removal has null
        // bytes and counts as none.
        if (const auto found = pending_.find(file); found != pending_.end())
            return !found->second.isKnown || found->second.bytes;
    }
    return fs::exists(fs::symlink_status(file, unreadable));
}

std::optional<std::string> LocalDataFolder::read(std::string_view name) const {
    const std::string file = within(name);
    if (file.empty()) return std::nullopt;
    if (const std::optional<Pending> pending = pendingAt(file)) {
        if (!pending->bytes) return std::nullopt;
        return *pending->bytes;
    }
    return readOwnFile(file);
}

bool LocalDataFolder::canHold(std::string_view name) const {
    if (!fs::path(pathOf(name)).has_filename()) {
        Log::error("\"{}\" is not the name of a file in the data folder", name);
        return false;
    }
    if (!within(name).empty()) return true;
    Log::error("Cannot write \"{}\": something other than a folder stands on the way to it", name);
    return false;
}

bool LocalDataFolder::write(std::string_view name, std::string_view bytes) {
    if (!canHold(name)) return false;
    // The map and the task share this one copy. True means that the bytes were taken on; a later
    // failure on the disk is only logged.
    auto kept = std::make_shared<const std::string>(bytes);
    hand(pathOf(name), {.bytes = kept},
         [this, name = std::string(name), kept] { writeNow(name, *kept); });
    return true;
}

void LocalDataFolder::append(std::string_view name, std::string_view bytes, std::size_t most) {
    if (!canHold(name)) return;
    // The result depends on what the file holds by then and on whether it is cut, so readers have
    // to wait for it.
    hand(pathOf(name), {.isKnown = false},
         [this, name = std::string(name), bytes = std::string(bytes), most] {
             appendNow(name, bytes, most);
         });
}

bool LocalDataFolder::remove(std::string_view name) {
    const std::string file = within(name);
    if (file.empty() || !fs::path(file).has_filename()) {
        logCannotRemove(name, std::make_error_code(file.empty() ? std::errc::not_a_directory
                                                                : std::errc::is_a_directory));
        return false;
    }
    hand(file, {.bytes = nullptr}, [this, name = std::string(name)] { removeNow(name); });
    return true;
}

void LocalDataFolder::writeNow(std::string_view name, std::string_view bytes) const {
    // What stands on the way may have changed since the write was handed over.
    if (!canHold(name)) return;
    const fs::path file = within(name);
    std::error_code showsWhenWriting;
    fs::create_directories(file.parent_path(), showsWhenWriting);
    // A file would replace a pipe or a link, but not a folder. None of them holds anything of ours.
    clearTheWay(file);
    replaceFile(file, bytes);
}

void LocalDataFolder::appendNow(std::string_view name, std::string_view bytes,
                                std::size_t most) const {
    if (!canHold(name)) return;
    const fs::path file = within(name);
    std::error_code showsWhenOpening;
    fs::create_directories(file.parent_path(), showsWhenOpening);
    // Without the file, what was to be added is dropped: play goes on.
    const Descriptor opened = openOwnFileClearingTheWay(file, O_WRONLY | O_APPEND);
    if (!opened) return;
    if (const std::error_code error = writeAll(opened.number(), bytes))
        return Log::error("Cannot add to \"{}\": {}", name, error.message());
    struct stat about {};
    if (fstat(opened.number(), &about) != 0 || static_cast<std::size_t>(about.st_size) <= most)
        return;
    // Straight from the disk, because `read` could wait for this very append.
    const std::string lines = readOwnFile(file).value_or("");
    // With `most` at 100 and 120 bytes in the file, the search starts at 70 and what follows the
    // first line end from there is kept: whole lines, 49 bytes at most. With no line end there,
    // the file is emptied.
    const std::size_t cut = lines.find('\n', lines.size() - std::min(lines.size(), most / 2));
    replaceFile(file, cut == std::string::npos ? "" : lines.substr(cut + 1));
}

void LocalDataFolder::removeNow(std::string_view name) const {
    const fs::path file = within(name);
    std::error_code failure;
    if (file.empty()) {
        failure = std::make_error_code(std::errc::not_a_directory);
    } else if (fs::remove(file, failure) || !failure) {
        return;
    }
    logCannotRemove(name, failure);
}

std::vector<std::string> LocalDataFolder::filesIn(std::string_view folder) const {
    const fs::path inside = pathOf(folder);
    // A folder that is missing may be on its way.
    if (inside.empty() || !isWithin(folder_, folder, true)) return {};
    std::error_code unreadable;
    std::vector<std::string> names;
    // Held through both loops, so that no write can be counted off between them and have its file
    // missed or listed twice.
    const std::lock_guard lock(mutex_);
    for (fs::directory_iterator entry(inside, unreadable), end; !unreadable && entry != end;
         entry.increment(unreadable)) {
        // The draft of a write on the way is no file of the folder's.
        const fs::path& file = entry->path();
        // While "game.json" is pending, "game.json.part" is skipped.
        if (file.extension() == ".part" &&
            pending_.contains(fs::path(file).replace_extension().string()))
            continue;
        if (entry->symlink_status(unreadable).type() == fs::file_type::regular &&
            !pending_.contains(file.string()))
            names.push_back(file.filename().string());
    }
    for (const auto& [file, pending] : pending_) {
        const fs::path path(file);
        // Adding an empty step ends both paths in a slash, so that "saves" and "saves/" compare
        // equal. Pending removals are left out.
        if ((path.parent_path() / "") == (inside / "") && (!pending.isKnown || pending.bytes))
            names.push_back(path.filename().string());
    }
    return names;
}

} // namespace skillet
