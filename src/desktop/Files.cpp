#include "desktop/Files.h"

#include "platform/Log.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include <cerrno>
#include <csignal>

namespace skillet {
namespace {

constexpr std::chrono::seconds longestWaitForAPipe{1};

struct Descriptor {
    explicit Descriptor(int opened) : number(opened) {}
    ~Descriptor() {
        if (number >= 0) close(number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int number;
};

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeToDisk(const std::filesystem::path& file, std::string_view bytes) {
    // What has that name is left from a write that was cut short. Opened as it is, a pipe would
    // wait for a reader and a link would lead the bytes elsewhere.
    if (unlink(file.c_str()) != 0 && errno != ENOENT) return lastError();
    const Descriptor opened(
        open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (opened.number < 0) return lastError();
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t wrote = write(opened.number, bytes.data() + written, bytes.size() - written);
        if (wrote < 0 && errno != EINTR) return lastError();
        written += std::max<ssize_t>(wrote, 0);
    }
    return fsync(opened.number) == 0 ? std::error_code{} : lastError();
}

} // namespace

std::optional<std::string> readFile(const std::filesystem::path& file, std::size_t most,
                                    std::error_code* why) {
    const auto failed = [&](std::error_code error) -> std::optional<std::string> {
        if (why) *why = error;
        return std::nullopt;
    };
    // Without O_NONBLOCK, opening a pipe that nobody writes to would wait for a writer.
    const Descriptor opened(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    const int descriptor = opened.number;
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
