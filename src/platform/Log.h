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
/// that cannot pass for another: control characters, those that end a line and bytes that are no
/// UTF-8 come out as escapes such as \n, \x00 and \u2028, and the end of a long one is cut.
class Log {
public:
    static constexpr std::size_t longestLine = 4096;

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
