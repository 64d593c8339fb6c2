#include "platform/DateTime.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdio>

namespace skillet {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days firstDay{chrono::year{1} / 1 / 1};

chrono::year_month_day calendarDay(int year, int month, int day) {
    return chrono::year{year} / month / day;
}

bool within(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

} // namespace

DateTime DateTime::of(int year, int month, int day, int hour, int minute, int second) {
    const std::int64_t days = (chrono::sys_days{calendarDay(year, month, day)} - firstDay).count();
    return DateTime{days * secondsPerDay + hour * secondsPerHour + minute * 60L + second};
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    const int fields = std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d%*1[ T]%2d:%2d:%2d",
                                   &year, &month, &day, &hour, &minute, &second);
    const bool valid = (fields == 3 || fields >= 5) && year >= 1 &&
                       calendarDay(year, month, day).ok() && within(hour, 0, 23) &&
                       within(minute, 0, 59) && within(second, 0, 59);
    if (!valid) return std::nullopt;
    return of(year, month, day, hour, minute, second);
}

std::string DateTime::toString() const {
    const chrono::year_month_day day{firstDay + chrono::days{seconds_ / secondsPerDay}};
    const std::int64_t time = seconds_ % secondsPerDay;
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(day.year()),
                       static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()),
                       time / secondsPerHour, time / 60 % 60, time % 60);
}

} // namespace skillet
