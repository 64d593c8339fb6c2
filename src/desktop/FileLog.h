/// The log as `skilletmoor.log` in a folder. A full file becomes `skilletmoor.1.log`, replacing the
/// one before. What stands under either name and is not a file is set aside. It is the log's sink
/// for as long as it lives; where it cannot write, lines are lost and the game goes on.
#pragma once

#include "platform/Log.h"

#include <memory>
#include <string>

namespace skillet {

class FileLog : public LogSink {
public:
    static constexpr std::size_t mostBytesPerFile = 512 << 10;

    explicit FileLog(const std::string& folder);
    ~FileLog() override;

    void write(LogLevel level, std::string_view line) override;

private:
    struct File;
    std::unique_ptr<File> file_;
};

} // namespace skillet
