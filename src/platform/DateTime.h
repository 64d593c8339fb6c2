/// Dates and times to the second, and the wall clock that tells them.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace skillet {

/// A moment as a calendar shows it: the reading of the clock and, when known, how far that clock
/// is ahead of universal time. Two moments that both know their offset are compared and
/// subtracted as the real time between them, whatever the zones; a reading without an offset
/// (as older saves hold) is compared with the other's reading as it stands. Readings stay within
/// 0001-01-01 00:00:00 and 9999-12-31 23:59:59, the years that the text form holds; the default
/// value is the earliest.
class DateTime {
public:
    static constexpr std::int64_t secondsPerHour = 3600;
    static constexpr std::int64_t secondsPerDay = 24 * secondsPerHour;
    /// No zone is further than this from universal time.
    static constexpr int farthestOffsetSeconds = 18 * secondsPerHour;

    DateTime() = default;
    /// A reading without an offset.
    static DateTime of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// A moment in universal time, counted from 1970-01-01 00:00:00.
    static DateTime fromUnixTime(std::int64_t seconds);
    /// Reads "YYYY-MM-DD HH:MM:SS +HH:MM"; the offset, the seconds or the whole time may be left
    /// out, and what follows a complete date is not looked at.
    static std::optional<DateTime> parse(std::string_view text);

    /// "YYYY-MM-DD HH:MM:SS", then " +HH:MM" when the offset is known.
    std::string toString() const;

    std::optional<int> offsetSeconds() const;
    /// The same reading, of a clock that is `offset` ahead of universal time (none: unknown).
    DateTime withOffset(std::optional<int> offset) const;
    /// The same moment as read on a clock `offset` ahead of universal time. A reading without an
    /// offset is taken as universal time.
    DateTime inZone(int offset) const;
    /// Seconds since 1970-01-01 00:00:00 universal time; a reading without an offset is taken as
    /// universal time.
    std::int64_t unixTime() const;

    /// Midnight at the start of this day of the calendar, as a reading without an offset, so that
    /// days compare as the calendar shows them.
    DateTime date() const { return DateTime{seconds_ - seconds_ % secondsPerDay}; }
    /// Real seconds later. The offset stays, so the reading may be off by a change of the clocks
    /// in between, but not the moment.
    DateTime plusSeconds(std::int64_t seconds) const {
        return DateTime{seconds_ + seconds, offset_};
    }
    DateTime plusDays(int days) const { return plusSeconds(days * secondsPerDay); }
    std::int64_t secondsSince(DateTime earlier) const;

    std::strong_ordering operator<=>(const DateTime& other) const { return *this - other <=> 0; }
    bool operator==(const DateTime& other) const { return *this - other == 0; }

private:
    static constexpr std::int32_t unknownOffset = INT32_MIN;

    explicit DateTime(std::int64_t seconds, std::int32_t offset = unknownOffset);
    bool knowsOffset() const { return offset_ != unknownOffset; }
    std::int64_t operator-(const DateTime& earlier) const { return secondsSince(earlier); }

    std::int64_t seconds_ = 0;            ///< of the reading, since 0001-01-01 00:00:00
    std::int32_t offset_ = unknownOffset; ///< seconds ahead of universal time
};

class WallClock {
public:
    virtual ~WallClock() = default;

    /// The local date and time, with its offset from universal time.
    virtual DateTime now() const = 0;
    /// The local time of a moment given in universal time.
    virtual DateTime toLocal(DateTime universal) const = 0;
};

} // namespace skillet
