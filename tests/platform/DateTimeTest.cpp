/*
 * Checks DateTime by its calendar sums, by the texts it reads and writes, and by its offsets from
 * UTC. Two readings that both carry an offset are compared as moments, while one without an offset
 * is compared by what the clock showed. Results that would leave the years 1 to 9999 are held at
 * the nearer end.
 */
#include "platform/DateTime.h"

#include <gtest/gtest.h>

namespace skillet {
namespace {

TEST(DateTime, CountsAcrossLeapDaysAndYears) {
    const DateTime evening = DateTime::of(2024, 2, 28, 23, 59, 59);
    EXPECT_EQ(evening.plusSeconds(1).toString(), "2024-02-29 00:00:00");
    // The 366 days include 29 February 2024, so they end on the same day of the next year.
    EXPECT_EQ(evening.plusDays(366).date().toString(), "2025-02-28 00:00:00");
    EXPECT_EQ(DateTime{}.toString(), "0001-01-01 00:00:00");
    // Some 63.8 billion seconds, which a 32-bit count could not hold.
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

TEST(DateTime, ReadsBackWhatItWritesWithItsOffset) {
    const DateTime kolkata = DateTime::of(2026, 3, 1, 5, 30).withOffset(5 * 3600 + 30 * 60);
    // Both are midnight UTC on 1 March: 05:30 less 5:30, and 13:00 plus 11 hours.
    const DateTime apia = DateTime::of(2026, 2, 28, 13).withOffset(-11 * 3600);
    EXPECT_EQ(kolkata.toString(), "2026-03-01 05:30:00 +05:30");
    EXPECT_EQ(apia.toString(), "2026-02-28 13:00:00 -11:00");
    for (const DateTime moment : {kolkata, apia, DateTime::of(2026, 3, 1)}) {
        const auto read = DateTime::parse(moment.toString());
        ASSERT_TRUE(read) << moment.toString();
        EXPECT_EQ(read->toString(), moment.toString());
        EXPECT_EQ(read->offsetSeconds(), moment.offsetSeconds());
    }
    // The same moment in two zones, and an offset that no zone has, which says nothing.
    EXPECT_EQ(kolkata.secondsSince(apia), 0);
    EXPECT_EQ(kolkata.inZone(-11 * 3600).toString(), apia.toString());
    // A reading of an older save, without an offset, counts as the clock read it.
    EXPECT_EQ(kolkata.secondsSince(DateTime::of(2026, 3, 1, 5)), 1800);
    EXPECT_LT(DateTime::of(2026, 3, 1, 5), kolkata);
    // The text is still read; a wrong offset costs only the offset.
    EXPECT_EQ(DateTime::parse("2026-03-01 05:30:00 +25:00")->offsetSeconds(), std::nullopt);
    EXPECT_EQ(DateTime::parse("2026-03-01 05:30:00 +0530")->offsetSeconds(), std::nullopt);
}

TEST(DateTime, HoldsItsReadingsWithinTheYearsThatItsTextHolds) {
    const DateTime last = DateTime::of(9999, 12, 31, 23, 59, 59);
    // A fifth digit in the year would not read back.
    for (const DateTime late : {last.plusSeconds(1), last.plusDays(400), last.withOffset(0)}) {
        EXPECT_EQ(DateTime::parse(late.toString()), late) << late.toString();
        EXPECT_EQ(late.date(), last.date());
    }
    EXPECT_EQ(DateTime{}.plusSeconds(-1).toString(), "0001-01-01 00:00:00");
}

} // namespace
} // namespace skillet
