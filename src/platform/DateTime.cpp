/*
 * Turns calendar text and fields into one count of seconds since 0001-01-01 and back. The count is
 * what the clock shows, not universal time; the offset is kept beside it and is subtracted where
 * real time matters, as in unixTime(), inZone() and secondsSince(). parse() checks the fields,
 * lets of() build a bare reading and then attaches the offset through withOffset().
 */
#include "platform/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace skillet {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days firstDay{chrono::year{1} / 1 / 1};
constexpr chrono::sys_days dayAfterLast{chrono::year{10000} / 1 / 1};
constexpr std::int64_t lastSecond = (dayAfterLast - firstDay).count() * DateTime::secondsPerDay - 1;
// 719162 days lie between the two dates, so this is 62135596800.
constexpr std::int64_t unixEpoch =
    (chrono::sys_days{chrono::year{1970} / 1 / 1} - firstDay).count() * DateTime::secondsPerDay;

chrono::year_month_day calendarDay(int year, int month, int day) {
    return chrono::year{year} / month / day;
}

bool within(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

/// " +HH:MM" or " -HH:MM" after the time; anything else says nothing of the offset.
std::optional<int> offsetIn(std::string_view rest) {
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    // The length is tested first, so that the fixed positions up to rest[5] exist. Whatever
    // follows them is ignored.
    if (rest.size() < 6 || (rest[0] != '+' && rest[0] != '-') || rest[3] != ':') return {};
    const auto digit = [&](std::size_t at) { return rest[at] >= '0' && rest[at] <= '9'; };
    if (!digit(1) || !digit(2) || !digit(4) || !digit(5)) return {};
    const int hours = (rest[1] - '0') * 10 + (rest[2] - '0');
    const int minutes = (rest[4] - '0') * 10 + (rest[5] - '0');
    // "+05:30" gives (5 * 60 + 30) * 60 = 19800.
    const int offset = (hours * 60 + minutes) * 60;
    if (minutes > 59 || offset > DateTime::farthestOffsetSeconds) return {};
    return rest[0] == '-' ? -offset : offset;
}

} // namespace

// A count out of range sticks at the nearer end, so a step past it cannot be undone by stepping
// back.
DateTime::DateTime(std::int64_t seconds, std::int32_t offset)
    : seconds_(std::clamp<std::int64_t>(seconds, 0, lastSecond)), offset_(offset) {}

DateTime DateTime::of(int year, int month, int day, int hour, int minute, int second) {
    // The month must be valid here; a day past its end runs on, so 30 February 2023 becomes 2
    // March.
    const std::int64_t days = (chrono::sys_days{calendarDay(year, month, day)} - firstDay).count();
    return DateTime{days * secondsPerDay + hour * secondsPerHour + minute * 60L + second};
}

DateTime DateTime::fromUnixTime(std::int64_t seconds) {
    return DateTime{unixEpoch + seconds, 0};
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, end = 0;
    const std::string copy(text);
    // A date alone gives 3 fields, a time without seconds 5. An hour without minutes gives 4 and
    // is refused.
    const int fields = std::sscanf(copy.c_str(), "%4d-%2d-%2d%*1[ T]%2d:%2d:%2d%n", &year, &month,
                                   &day, &hour, &minute, &second, &end);
    const bool valid = (fields == 3 || fields >= 5) && year >= 1 &&
                       calendarDay(year, month, day).ok() && within(hour, 0, 23) &&
                       within(minute, 0, 59) && within(second, 0, 59);
    if (!valid) return std::nullopt;
    const DateTime reading = of(year, month, day, hour, minute, second);
    // `end` is set only once all six fields are read, so an offset after a time without seconds is
    // ignored.
    if (fields < 6) return reading;
    return reading.withOffset(offsetIn(std::string_view(copy).substr(end)));
}

std::string DateTime::toString() const {
    const chrono::year_month_day day{firstDay + chrono::days{seconds_ / secondsPerDay}};
    const std::int64_t time = seconds_ % secondsPerDay;
    std::string text =
        fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(day.year()),
                    static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()),
                    time / secondsPerHour, time / 60 % 60, time % 60);
    if (!knowsOffset()) return text;
    // The sign is written apart, since the hour 0 of -1800 could not carry it: " -00:30".
    const int minutes = std::abs(offset_) / 60;
    return text +
           fmt::format(" {}{:02}:{:02}", offset_ < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

std::optional<int> DateTime::offsetSeconds() const {
    return knowsOffset() ? std::optional<int>(offset_) : std::nullopt;
}

DateTime DateTime::withOffset(std::optional<int> offset) const {
    if (offset && std::abs(*offset) > farthestOffsetSeconds) offset.reset();
    return DateTime{seconds_, offset ? static_cast<std::int32_t>(*offset) : unknownOffset};
}

DateTime DateTime::inZone(int offset) const {
    // 12:00 +02:00 moved to -01:00 is 43200 - 7200 - 3600 = 32400, or 09:00.
    return DateTime{seconds_ - offsetSeconds().value_or(0) + offset, 0}.withOffset(offset);
}

std::int64_t DateTime::unixTime() const {
    return seconds_ - offsetSeconds().value_or(0) - unixEpoch;
}

std::int64_t DateTime::secondsSince(DateTime earlier) const {
    const std::int64_t readings = seconds_ - earlier.seconds_;
    if (!knowsOffset() || !earlier.knowsOffset()) return readings;
    // 12:00 +02:00 against 11:00 +01:00 gives 3600 - (7200 - 3600) = 0, so the two compare equal.
    return readings - (offset_ - earlier.offset_);
}

} // namespace skillet
