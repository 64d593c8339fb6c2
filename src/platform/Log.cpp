#include "platform/Log.h"

#include <atomic>

namespace skillet {
namespace {

std::atomic<LogSink*> currentSink = nullptr;

} // namespace

void Log::setSink(LogSink* sink) {
    currentSink = sink;
}

void Log::write(LogLevel level, fmt::string_view format, fmt::format_args args) {
    if (LogSink* sink = currentSink) sink->write(level, fmt::vformat(format, args));
}

} // namespace skillet
