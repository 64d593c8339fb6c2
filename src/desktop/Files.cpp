#include "desktop/Files.h"

#include "platform/Log.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace skillet {
namespace {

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

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::error_code unreadable;
    if (std::filesystem::is_directory(file, unreadable)) return std::nullopt;
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream contents;
    contents << stream.rdbuf();
    return std::move(contents).str();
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
