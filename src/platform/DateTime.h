/// Local dates and times to the second, and the wall clock that tells them.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace skillet {

/// A moment as the device's calendar shows it. The default value is the earliest possible date.
class DateTime {
public:
    static constexpr std::int64_t secondsPerHour = 3600;
    static constexpr std::int64_t secondsPerDay = 24 * secondsPerHour;

    DateTime() = default;
    static DateTime of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// Reads "YYYY-MM-DD HH:MM:SS"; the seconds or the whole time may be left out.
    static std::optional<DateTime> parse(std::string_view text);

    std::string toString() const;
    /// Midnight at the start of this day.
    DateTime date() const { return DateTime{seconds_ - seconds_ % secondsPerDay}; }
    DateTime plusSeconds(std::int64_t seconds) const { return DateTime{seconds_ + seconds}; }
    DateTime plusDays(int days) const { return plusSeconds(days * secondsPerDay); }
    std::int64_t secondsSince(DateTime earlier) const { return seconds_ - earlier.seconds_; }

    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(std::int64_t seconds) : seconds_(seconds) {}

    std::int64_t seconds_ = 0; ///< since 0001-01-01 00:00:00
};

class WallClock {
public:
    virtual ~WallClock() = default;

    virtual DateTime now() const = 0;
    /// The local time of a moment given in universal time.
    virtual DateTime toLocal(DateTime universal) const = 0;
};

} // namespace skillet
