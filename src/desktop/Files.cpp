#include "desktop/Files.h"

#include "platform/Log.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

#include <cerrno>
#include <csignal>
#include <cstdio>

namespace skillet {
namespace {

constexpr std::chrono::seconds longestWaitForAPipe{1};

/// Far more than anyone keeps beside the game.
constexpr int mostSetAside = 10000;

class NotAFile : public std::error_category {
public:
    const char* name() const noexcept override { return "file"; }
    std::string message(int) const override { return "it is not a file"; }
};

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeToDisk(const std::filesystem::path& file, std::string_view bytes) {
    // What has that name is left from a write that was cut short.
    if (unlink(file.c_str()) != 0 && errno != ENOENT) return lastError();
    std::error_code error;
    const Descriptor opened = openOwnFile(file, O_WRONLY | O_CREAT | O_EXCL, &error);
    if (!opened) return error;
    if (const std::error_code failed = writeAll(opened.number(), bytes)) return failed;
    return fsync(opened.number()) == 0 ? std::error_code{} : lastError();
}

/// Moves what has the name to `aside`, unless something stands there: EEXIST.
std::error_code moveWithoutReplacing(const std::string& file, const std::string& aside) {
    if (renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0)
        return {};
    if (errno != EINVAL) return lastError();
    // Where the file system cannot promise not to replace, a look first does nearly as well.
    struct stat about {};
    if (lstat(aside.c_str(), &about) == 0) return std::make_error_code(std::errc::file_exists);
    return rename(file.c_str(), aside.c_str()) == 0 ? std::error_code{} : lastError();
}

/// Copies the file's bytes to `aside`, unless something stands there: EEXIST. They are written in
/// full under another name first, and a link, which never replaces, gives them the new one.
std::error_code copyWithoutReplacing(const std::string& file, const std::string& aside) {
    std::error_code error;
    // Through a link too, as to a save that is one.
    const std::optional<std::string> bytes = readFile(file, wholeFile, &error);
    if (!bytes) return error;
    const std::string draft = aside + ".part";
    error = writeToDisk(draft, *bytes);
    if (!error && link(draft.c_str(), aside.c_str()) != 0) {
        // A file system without links can still be asked to rename without replacing.
        error = errno == EPERM || errno == EOPNOTSUPP ? moveWithoutReplacing(draft, aside)
                                                      : lastError();
    }
    unlink(draft.c_str());
    return error;
}

bool isThere(const std::string& file) {
    struct stat about {};
    return lstat(file.c_str(), &about) == 0;
}

void tellOrLog(const Teller& tell, const std::string& what) {
    if (tell) return tell(what);
    Log::error("{}", what);
}

} // namespace

std::optional<std::string> setAside(const std::string& file,
                                    std::span<const std::string_view> endings, Keeping keeping,
                                    std::error_code* why) {
    const auto failed = [&](std::error_code error) -> std::optional<std::string> {
        if (why) *why = error;
        return std::nullopt;
    };
    std::vector<std::string_view> there;
    for (const std::string_view ending : endings) {
        if (isThere(file + std::string(ending))) there.push_back(ending);
    }
    if (there.empty()) return failed(std::make_error_code(std::errc::no_such_file_or_directory));
    for (int number = 1; number <= mostSetAside; ++number) {
        std::string aside = fmt::format("{}.damaged-{}", file, number);
        if (std::ranges::any_of(endings,
                                [&](auto ending) { return isThere(aside + std::string(ending)); }))
            continue;
        std::vector<std::string> copies;
        bool moved = false;
        std::error_code error;
        for (const std::string_view ending : there) {
            const std::string from = file + std::string(ending);
            const std::string to = aside + std::string(ending);
            const bool copied = keeping == Keeping::Copy && isOrdinaryFile(from);
            error = copied ? copyWithoutReplacing(from, to) : moveWithoutReplacing(from, to);
            if (error) break;
            if (copied) {
                copies.push_back(to);
            } else {
                moved = true;
            }
        }
        if (!error) return aside;
        for (const std::string& copy : copies) unlink(copy.c_str());
        // Somebody took a name since the look: the next number may do, unless something has
        // already gone to this one.
        if (error != std::errc::file_exists || moved) return failed(error);
    }
    return failed(std::make_error_code(std::errc::file_exists));
}

Descriptor::~Descriptor() {
    if (number_ >= 0) close(number_);
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
    if (this != &other) {
        const Descriptor closed(std::exchange(number_, std::exchange(other.number_, -1)));
    }
    return *this;
}

std::error_code notAFile() {
    static const NotAFile category;
    return {1, category};
}

Descriptor openOwnFile(const std::filesystem::path& file, int flags, std::error_code* why) {
    const auto failed = [&](std::error_code error) {
        if (why) *why = error;
        return Descriptor();
    };
    // Without O_NONBLOCK, opening a pipe would wait for the other end.
    Descriptor opened(
        open(file.c_str(), flags | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666));
    struct stat about {};
    if (!opened) {
        // As for a link, a folder opened to write, or a pipe or a socket that nobody reads.
        const std::error_code error = lastError();
        if (lstat(file.c_str(), &about) == 0 && !S_ISREG(about.st_mode)) return failed(notAFile());
        return failed(error);
    }
    if (fstat(opened.number(), &about) != 0) return failed(lastError());
    if (!S_ISREG(about.st_mode)) return failed(notAFile());
    // A file never makes a read or a write wait, so that failing at once would be a fault.
    const int status = fcntl(opened.number(), F_GETFL);
    if (status < 0 || fcntl(opened.number(), F_SETFL, status & ~O_NONBLOCK) != 0)
        return failed(lastError());
    return opened;
}

bool clearTheWay(const std::filesystem::path& file, const Teller& tell) {
    const auto told = [&](const std::string& what) { tellOrLog(tell, what); };
    struct stat about {};
    if (lstat(file.c_str(), &about) != 0 || S_ISREG(about.st_mode)) return true;
    std::error_code why;
    constexpr std::array<std::string_view, 1> itself{""};
    if (const auto aside = setAside(file.string(), itself, Keeping::Move, &why)) {
        told(fmt::format("{} is not a file, and is set aside as {}", file.string(), *aside));
        return true;
    }
    told(
        fmt::format("{} is not a file, and cannot be set aside: {}", file.string(), why.message()));
    return false;
}

Descriptor openOwnFileClearingTheWay(const std::filesystem::path& file, int flags,
                                     const Teller& tell) {
    std::error_code why;
    Descriptor opened = openOwnFile(file, flags | O_CREAT, &why);
    if (!opened && why == notAFile() && clearTheWay(file, tell))
        opened = openOwnFile(file, flags | O_CREAT, &why);
    if (opened) return opened;
    tellOrLog(tell, fmt::format("Carrying on without {}: {}", file.string(), why.message()));
    return opened;
}

std::error_code writeAll(int descriptor, std::string_view bytes) {
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t wrote = write(descriptor, bytes.data() + written, bytes.size() - written);
        if (wrote < 0 && errno != EINTR) return lastError();
        written += std::max<ssize_t>(wrote, 0);
    }
    return {};
}

std::optional<std::string> readOwnFile(const std::filesystem::path& file, std::error_code* why) {
    const Descriptor opened = openOwnFile(file, O_RDONLY, why);
    if (!opened) return std::nullopt;
    std::string contents;
    constexpr std::size_t chunk = 64 << 10;
    for (;;) {
        const std::size_t start = contents.size();
        contents.resize(start + chunk);
        const ssize_t got = read(opened.number(), contents.data() + start, chunk);
        const int error = errno;
        contents.resize(start + std::max<ssize_t>(got, 0));
        if (got == 0) return contents;
        if (got < 0 && error != EINTR) {
            if (why) *why = {error, std::generic_category()};
            return std::nullopt;
        }
    }
}

std::optional<std::string> readFile(const std::filesystem::path& file, std::size_t most,
                                    std::error_code* why) {
    const auto failed = [&](std::error_code error) -> std::optional<std::string> {
        if (why) *why = error;
        return std::nullopt;
    };
    // Without O_NONBLOCK, opening a pipe that nobody writes to would wait for a writer.
    const Descriptor opened(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    const int descriptor = opened.number();
    if (descriptor < 0) return failed(lastError());
    struct stat about {};
    if (fstat(descriptor, &about) != 0) return failed(lastError());
    if (S_ISDIR(about.st_mode)) return failed(std::make_error_code(std::errc::is_a_directory));
    const bool ordinary = S_ISREG(about.st_mode);
    // A device such as /dev/zero never ends.
    if (!ordinary && most == wholeFile)
        return failed(std::make_error_code(std::errc::invalid_argument));
    // An ordinary file never makes a read wait, and can say how much room it needs.
    if (ordinary && fcntl(descriptor, F_SETFL, 0) != 0) return failed(lastError());
    std::string contents;
    if (ordinary) contents.reserve(std::min<std::size_t>(about.st_size, most + 1));

    constexpr std::size_t chunk = 64 << 10;
    const auto giveUp = std::chrono::steady_clock::now() + longestWaitForAPipe;
    while (contents.size() <= most && (ordinary || std::chrono::steady_clock::now() < giveUp)) {
        const std::size_t start = contents.size();
        contents.resize(start + std::min(chunk, most + 1 - start));
        const ssize_t got = read(descriptor, contents.data() + start, contents.size() - start);
        const int error = errno;
        contents.resize(start + std::max<ssize_t>(got, 0));
        if (got == 0) break;
        if (got > 0 || error == EINTR) continue;
        if (ordinary || error != EAGAIN) return failed({error, std::generic_category()});
        // A pipe or a device that has nothing for a while is taken as ended.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(giveUp - std::chrono::steady_clock::now());
        pollfd waiting{.fd = descriptor, .events = POLLIN, .revents = 0};
        if (left.count() <= 0 || poll(&waiting, 1, static_cast<int>(left.count())) <= 0) break;
    }
    return contents;
}

bool isOrdinaryFile(const std::filesystem::path& file) {
    struct stat about {};
    return stat(file.c_str(), &about) == 0 && S_ISREG(about.st_mode);
}

bool replaceFile(const std::filesystem::path& file, std::string_view bytes, std::error_code* why) {
    const std::filesystem::path draft = file.string() + ".part";
    std::error_code error = writeToDisk(draft, bytes);
    if (!error) std::filesystem::rename(draft, file, error);
    if (!error) return true;
    Log::error("Cannot write {}: {}", file.string(), error.message());
    if (why) *why = error;
    std::filesystem::remove(draft, error);
    return false;
}

void treatTheFileSizeLimitAsAFullDisk() {
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace skillet
