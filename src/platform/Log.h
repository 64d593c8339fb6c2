/// The log: free-text lines for whoever looks into a problem. Without a sink they go nowhere.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace skillet {

enum class LogLevel { Info, Warning, Error };

class LogSink {
public:
    virtual ~LogSink() = default;
    /// May be called from any thread. The line is one line of valid UTF-8, without control
    /// characters, and at most `Log::longestLine` bytes long.
    virtual void write(LogLevel level, std::string_view line) = 0;
};

/// A message may hold text from anywhere, such as a downloaded file, and is written as one line
/// that cannot pass for another and reads back as exactly the message: control characters, those
/// that end a line, those that turn the direction of the text or take no room, and bytes that are
/// no UTF-8 come out as escapes such as \n, \x00, \u2028 and \u202e; a backslash comes out as
/// \\. The end of a long one is cut, and the line then ends in the escape `cutMark`, which no
/// character gives.
class Log {
public:
    static constexpr std::size_t longestLine = 4096;
    static constexpr std::string_view cutMark = "\\cut";

    /// The sink must stay alive until it is replaced. Null turns the log off.
    static void setSink(LogSink* sink);

    template <class... Args> static void info(fmt::format_string<Args...> format, Args&&... args) {
        write(LogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void warning(fmt::format_string<Args...> format, Args&&... args) {
        write(LogLevel::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args> static void error(fmt::format_string<Args...> format, Args&&... args) {
        write(LogLevel::Error, format, fmt::make_format_args(args...));
    }

    /// The message as it reaches the sink.
    static std::string asOneLine(std::string_view message);

private:
    static void write(LogLevel level, fmt::string_view format, fmt::format_args args);
};

} // namespace skillet
