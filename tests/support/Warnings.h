/// Catches what the game logs as warnings while it lives.
#pragma once

#include "platform/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace skillet {

/// The lines that the game logs as warnings, from any thread.
class Warnings : public LogSink {
public:
    Warnings() { Log::setSink(this); }
    Warnings(const Warnings&) = delete;
    Warnings& operator=(const Warnings&) = delete;
    ~Warnings() override { Log::setSink(nullptr); }

    void write(LogLevel level, std::string_view line) override {
        const std::lock_guard lock(mutex_);
        if (level == LogLevel::Warning) lines_.emplace_back(line);
    }
    std::vector<std::string> lines() const {
        const std::lock_guard lock(mutex_);
        return lines_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

} // namespace skillet
