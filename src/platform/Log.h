/// The log: free-text lines for whoever looks into a problem. Without a sink they go nowhere.
#pragma once

#include <fmt/core.h>

#include <string_view>

namespace skillet {

enum class LogLevel { Info, Warning, Error };

class LogSink {
public:
    virtual ~LogSink() = default;
    /// May be called from any thread.
    virtual void write(LogLevel level, std::string_view line) = 0;
};

class Log {
public:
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

private:
    static void write(LogLevel level, fmt::string_view format, fmt::format_args args);
};

} // namespace skillet
