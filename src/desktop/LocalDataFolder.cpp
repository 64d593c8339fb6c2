#include "desktop/LocalDataFolder.h"

#include "desktop/Files.h"
#include "platform/Log.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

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
    for (const fs::path& step : relative.lexically_normal()) {
        if (step.empty() || step == ".") continue;
        inside /= step;
        const fs::file_status status = fs::symlink_status(inside, unreadable);
        if (mayBeMissing && status.type() == fs::file_type::not_found) return true;
        if (!fs::is_directory(status)) return false;
    }
    return true;
}

} // namespace

LocalDataFolder::LocalDataFolder(std::string folder) : folder_(std::move(folder)) {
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

std::string LocalDataFolder::defaultPath() {
    // As the base directory rules say, a relative path is ignored: it would lead somewhere else
    // from each folder that the game is started in.
    const auto absolute = [](const char* path) { return path && fs::path(path).is_absolute(); };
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

std::string LocalDataFolder::pathOf(std::string_view name) const {
    const fs::path relative = fs::path(name).lexically_normal();
    const bool leadsOut =
        relative.is_absolute() || (!relative.empty() && *relative.begin() == "..");
    if (leadsOut || name.find('\0') != std::string_view::npos) return {};
    return folder_ / relative;
}

std::string LocalDataFolder::within(std::string_view name) const {
    std::string path = pathOf(name);
    if (path.empty() || !isWithin(folder_, fs::path(name).parent_path(), true)) return {};
    return path;
}

bool LocalDataFolder::exists(std::string_view name) const {
    std::error_code unreadable;
    const fs::path file = within(name);
    return !file.empty() && fs::exists(fs::symlink_status(file, unreadable));
}

std::optional<std::string> LocalDataFolder::read(std::string_view name) const {
    const fs::path file = within(name);
    if (file.empty()) return std::nullopt;
    return readOwnFile(file);
}

bool LocalDataFolder::write(std::string_view name, std::string_view bytes) {
    const fs::path file = within(name);
    if (!fs::path(pathOf(name)).has_filename()) {
        Log::error("\"{}\" is not the name of a file in the data folder", name);
        return false;
    }
    if (file.empty()) {
        Log::error("Cannot write \"{}\": something other than a folder stands on the way to it",
                   name);
        return false;
    }
    std::error_code showsWhenWriting;
    fs::create_directories(file.parent_path(), showsWhenWriting);
    // A file would replace a pipe or a link, but not a folder. None of them holds anything of ours.
    clearTheWay(file);
    return replaceFile(file, bytes);
}

bool LocalDataFolder::remove(std::string_view name) {
    const fs::path file = within(name);
    std::error_code failure;
    if (file.empty()) {
        failure = std::make_error_code(std::errc::not_a_directory);
    } else if (file.has_filename() && (fs::remove(file, failure) || !failure)) {
        return true;
    }
    Log::error("Cannot remove \"{}\" from the data folder: {}", name, failure.message());
    return false;
}

std::vector<std::string> LocalDataFolder::filesIn(std::string_view folder) const {
    const fs::path inside = pathOf(folder);
    if (inside.empty() || !isWithin(folder_, folder, false)) return {};
    std::error_code unreadable;
    std::vector<std::string> names;
    for (fs::directory_iterator entry(inside, unreadable), end; !unreadable && entry != end;
         entry.increment(unreadable)) {
        if (entry->symlink_status(unreadable).type() == fs::file_type::regular)
            names.push_back(entry->path().filename().string());
    }
    return names;
}

} // namespace skillet
