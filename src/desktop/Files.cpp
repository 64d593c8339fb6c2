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
#include <cstdio>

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
    std::FILE* stream = std::fopen(file.c_str(), "wbe");
    if (!stream) return lastError();
    const bool written =
        (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream) == 1) &&
        std::fflush(stream) == 0 && fsync(fileno(stream)) == 0;
    const std::error_code error = written ? std::error_code{} : lastError();
    std::fclose(stream);
    return error;
}

} // namespace

std::optional<std::string> readFile(const std::filesystem::path& file, std::size_t most) {
    // Without O_NONBLOCK, opening a pipe that nobody writes to would wait for a writer.
    const Descriptor opened(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    const int descriptor = opened.number;
    if (descriptor < 0) return std::nullopt;
    struct stat about {};
    if (fstat(descriptor, &about) != 0 || S_ISDIR(about.st_mode)) return std::nullopt;
    const bool ordinary = S_ISREG(about.st_mode);
    // A device such as /dev/zero never ends.
    if (!ordinary && most == wholeFile) return std::nullopt;
    // An ordinary file never makes a read wait, and can say how much room it needs.
    if (ordinary && fcntl(descriptor, F_SETFL, 0) != 0) return std::nullopt;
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
        if (ordinary || error != EAGAIN) return std::nullopt;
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

bool replaceFile(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path draft = file.string() + ".part";
    std::error_code error = writeToDisk(draft, bytes);
    if (!error) std::filesystem::rename(draft, file, error);
    if (!error) return true;
    Log::error("Cannot write {}: {}", file.string(), error.message());
    std::filesystem::remove(draft, error);
    return false;
}

void treatTheFileSizeLimitAsAFullDisk() {
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace skillet
