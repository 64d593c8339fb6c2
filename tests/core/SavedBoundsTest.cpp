/*
 * Holds the reading of numbers from saved texts to what SQLite makes of them, and the table of
 * rules to a single entry for each key.
 */
#include "core/SavedBounds.h"

#include <gtest/gtest.h>

#include <cmath>

namespace skillet {
namespace {

TEST(SavedBounds, ReadsANumberInATextAsSQLiteWould) {
    // The whole text has to be a number, with nothing but white space around it: "12abc" gives no
    // value rather than 12.
    const std::pair<std::string_view, std::optional<double>> cases[]{
        {"259", 259},
        {" 259 ", 259},
        {"\t-12\n", -12},
        {"+7", 7},
        {"2.59e2", 259},
        {"3.0E+5", 3e5},
        {".5", 0.5},
        {"5.", 5},
        {"1e-2", 0.01},
        {"007", 7},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"0x10", std::nullopt},
        {"12abc", std::nullopt},
        {"1 2", std::nullopt},
        {"e5", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1,5", std::nullopt},
        {"--1", std::nullopt},
        // Too small for a double: SQLite reads 0, with its sign.
        {"1e-400", 0.0},
        {"-0.00000e-99999", 0.0},
        {"0.000001e-320", 0.0},
        {"16777217.0", 16777217},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(SavedBounds::numberIn(text), number) << '"' << text << '"';
    // Too large: SQLite reads infinity, however the digits stand.
    for (const std::string_view text : {"1e999", "-1e999", "0.001e312", "1000e306"}) {
        // A text that gave no number becomes 0 here and fails the check for infinity. The exponent
        // alone does not decide: 1000e306 is 1e309, beyond the largest double of about 1.8e308,
        // though 306 by itself would fit.
        const double number = SavedBounds::numberIn(text).value_or(0);
        EXPECT_TRUE(std::isinf(number) && std::signbit(number) == text.starts_with('-')) << text;
    }
}

TEST(SavedBounds, HasOneRuleForEachKey) {
    std::set<std::string_view> keys;
    for (const SavedBounds::Entry& entry : SavedBounds::entries())
        EXPECT_TRUE(keys.insert(entry.key).second) << entry.key;
    // The levels of restaurant 6 end at 14, so the next key has no rule and gives null.
    EXPECT_EQ(SavedBounds::ruleFor("r6l15"), nullptr);
    EXPECT_NE(SavedBounds::ruleFor("r2l24"), nullptr);
}

} // namespace
} // namespace skillet
