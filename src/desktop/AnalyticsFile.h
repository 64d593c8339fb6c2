/// Keeps analytics events in the data folder, one line of JSON each. Nothing leaves the machine.
/// When the file outgrows its limit, the older half of it goes.
#pragma once

#include "platform/Analytics.h"

namespace skillet {

class DataFolder;
class WallClock;

class AnalyticsFile : public Analytics {
public:
    static constexpr std::string_view fileName = "analytics.jsonl";
    static constexpr std::size_t maxBytes = 512 << 10;

    AnalyticsFile(DataFolder& files, const WallClock& clock) : files_(files), clock_(clock) {}

    void report(std::string_view event, const Parameters& parameters) override;
    void sendBuffered() override;

private:
    DataFolder& files_;
    const WallClock& clock_;
    std::string buffered_;
};

} // namespace skillet
