#include "desktop/FileLog.h"

#include "desktop/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>

#include <cstdio>
#include <mutex>

namespace skillet {
namespace {

/// Writes to the log and turns a full one into the older file itself, so that no name in the folder
/// is ever opened in a way that waits for a pipe or writes through a link.
class LogFileSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    explicit LogFileSink(const std::string& folder)
        : file_(folder + "/skilletmoor.log"), older_(folder + "/skilletmoor.1.log") {
        open();
    }

    bool isOpen() const { return static_cast<bool>(descriptor_); }
    /// What was found in the way of the log and done about it, for the log's first lines.
    std::vector<std::string> takeNotes() { return std::exchange(notes_, {}); }

protected:
    void sink_it_(const spdlog::details::log_msg& message) override {
        spdlog::memory_buf_t line;
        formatter_->format(message, line);
        if (size_ > 0 && size_ + line.size() > FileLog::mostBytesPerFile) {
            rotate();
            for (const std::string& note : takeNotes()) {
                spdlog::memory_buf_t noted;
                formatter_->format({message.logger_name, spdlog::level::err, note}, noted);
                append({noted.data(), noted.size()});
            }
        }
        append({line.data(), line.size()});
    }
    // Each line goes to the system as it is written.
    void flush_() override {}

private:
    void open() {
        descriptor_ =
            openOwnFileClearingTheWay(file_, O_WRONLY | O_APPEND,
                                      [this](const std::string& note) { notes_.push_back(note); });
        struct stat about {};
        size_ = descriptor_ && fstat(descriptor_.number(), &about) == 0 ? about.st_size : 0;
    }

    void append(std::string_view bytes) {
        if (descriptor_ && !writeAll(descriptor_.number(), bytes)) size_ += bytes.size();
    }

    void rotate() {
        const Teller note = [this](const std::string& what) { notes_.push_back(what); };
        // A file at the older name is replaced; anything else is cleared first.
        if (!clearTheWay(older_, note) || rename(file_.c_str(), older_.c_str()) != 0) {
            // Without an older file, the log starts over rather than growing without end.
            note(fmt::format("Starting the log over, as it cannot become {}", older_));
            if (descriptor_ && ftruncate(descriptor_.number(), 0) == 0) size_ = 0;
            return;
        }
        open();
    }

    std::string file_;
    std::string older_;
    Descriptor descriptor_;
    std::size_t size_ = 0;
    std::vector<std::string> notes_;
};

} // namespace

struct FileLog::File {
    spdlog::logger logger{"game"};
};

FileLog::FileLog(const std::string& folder) : file_(std::make_unique<File>()) {
    spdlog::logger& logger = file_->logger;
    const auto sink = std::make_shared<LogFileSink>(folder);
    logger.sinks().push_back(sink);
    logger.set_pattern("%Y-%m-%d %H:%M:%S.%e %l: %v");
    logger.flush_on(spdlog::level::info);
    logger.set_error_handler([](const std::string&) {});
    Log::setSink(this);
    // The log must never stop the game, so what stood in its way is only told.
    for (const std::string& note : sink->takeNotes()) {
        if (!sink->isOpen()) fmt::print(stderr, "Playing without a log. {}\n", note);
        Log::error("{}", note);
    }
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
