#include "platform/DateTime.h"

#include <gtest/gtest.h>

namespace skillet {
namespace {

TEST(DateTime, CountsAcrossLeapDaysAndYears) {
    const DateTime evening = DateTime::of(2024, 2, 28, 23, 59, 59);
    EXPECT_EQ(evening.plusSeconds(1).toString(), "2024-02-29 00:00:00");
    EXPECT_EQ(evening.plusDays(366).date().toString(), "2025-02-28 00:00:00");
    EXPECT_EQ(DateTime{}.toString(), "0001-01-01 00:00:00");
    EXPECT_GT(evening.secondsSince(DateTime{}), INT32_MAX);
}

TEST(DateTime, ReadsShortFormsAndRefusesImpossibleDates) {
    EXPECT_EQ(DateTime::parse("2025-03-04 05:06:07"), DateTime::of(2025, 3, 4, 5, 6, 7));
    EXPECT_EQ(DateTime::parse("2025-03-04 05:06"), DateTime::of(2025, 3, 4, 5, 6));
    EXPECT_EQ(DateTime::parse("2025-03-04"), DateTime::of(2025, 3, 4));
    for (const char* text : {"", "soon", "2025-02-29", "2025-13-01", "0000-01-01",
                             "2025-03-04 24:00", "2025-03-04 05"}) {
        EXPECT_EQ(DateTime::parse(text), std::nullopt) << text;
    }
}

} // namespace
} // namespace skillet
