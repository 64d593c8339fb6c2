#include "desktop/FileLog.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

namespace skillet {
namespace {

constexpr std::size_t olderFiles = 1;

} // namespace

struct FileLog::File {
    spdlog::logger logger{"game"};
};

FileLog::FileLog(const std::string& folder) : file_(std::make_unique<File>()) {
    spdlog::logger& logger = file_->logger;
    try {
        logger.sinks().push_back(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
            folder + "/skilletmoor.log", mostBytesPerFile, olderFiles));
    } catch (const spdlog::spdlog_ex& error) {
        fmt::print(stderr, "Playing without a log. {}\n", error.what());
    }
    logger.set_pattern("%Y-%m-%d %H:%M:%S.%e %l: %v");
    logger.flush_on(spdlog::level::info);
    logger.set_error_handler([](const std::string&) {});
    Log::setSink(this);
}

FileLog::~FileLog() {
    Log::setSink(nullptr);
}

void FileLog::write(LogLevel level, std::string_view line) {
    constexpr auto levelOf = [](LogLevel of) {
        switch (of) {
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
        }
        return spdlog::level::err;
    };
    file_->logger.log(levelOf(level), spdlog::string_view_t{line.substr(0, Log::longestLine)});
}

} // namespace skillet
