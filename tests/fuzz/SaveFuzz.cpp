/// Fills a save with the game's own keys, as another program might write them into SQLite, starts
/// the game's storage on it and runs the bounds of the launch. Then:
/// - every entry holds what its row allows, read as the game reads it;
/// - every entry that play could have left, within its bounds and beside the others, comes through
///   as it was, so that nothing that the player has is lost;
/// - dates are held to limits that this test works out for itself;
/// - a second launch finds nothing left to mend.
/// Half of the inputs hold progress as play leaves it, so that the ties between entries are seen
/// whole; the rest write anything anywhere.
#include "core/GameData.h"
#include "core/SavedBounds.h"
#include "desktop/SqliteStorage.h"
#include "platform/DiskWriter.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include <set>

namespace skillet {
namespace {

using Keys = SharedPreferences;

/// The text of a key, as the save holds it.
std::string_view textOf(SavedKeyRef key) {
    return key.name();
}
using Kind = SavedBounds::Kind;

/// A value as SQLite holds it.
struct Held {
    // A Held made by default is of type NULL and stands for an entry that is not in the save; the
    // checks pass it where a key is missing on one side.
    int type = SQLITE_NULL;
    sqlite3_int64 whole = 0;
    double real = 0;
    std::string text;
};

// Serves the messages and also comparisons. Text is cut at 60 characters, so two long texts can
// look the same here. A NULL and a blob both read \"nothing\".
std::string shown(const Held& held) {
    switch (held.type) {
    case SQLITE_INTEGER: return std::to_string(held.whole);
    case SQLITE_FLOAT: {
        std::array<char, 40> digits{};
        // Seventeen significant digits tell any two doubles apart. The suffix added below keeps
        // the real 1 distinct from the integer 1, which would otherwise both print as 1.
        std::snprintf(digits.data(), digits.size(), "%.17g", held.real);
        return std::string(digits.data()) + " (a real)";
    }
    case SQLITE_TEXT: return "\"" + held.text.substr(0, 60) + "\"";
    default: return "nothing";
    }
}

// Ends the process by abort, which the fuzzer takes as a finding and for which it keeps the input.
// The lengths are passed to the format because a string_view need not end in a NUL.
[[noreturn]] void fail(std::string_view key, const Held& before, const Held& after,
                       std::string_view why) {
    std::fprintf(stderr, "%.*s held %s and holds %s: %.*s\n", static_cast<int>(key.size()),
                 key.data(), shown(before).c_str(), shown(after).c_str(),
                 static_cast<int>(why.size()), why.data());
    std::abort();
}

// Owns one SQLite connection and closes it at the end of its scope. Copying is ruled out, since
// two owners would close the same handle. Any SQL error ends the run, so callers need not look for
// failures.
class Sql {
public:
    explicit Sql(const std::string& file) {
        if (sqlite3_open(file.c_str(), &handle_) != SQLITE_OK) std::abort();
    }
    ~Sql() { sqlite3_close(handle_); }
    Sql(const Sql&) = delete;
    Sql& operator=(const Sql&) = delete;

    void run(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(handle_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            std::fprintf(stderr, "%s: %s\n", sql.c_str(), error ? error : "");
            std::abort();
        }
    }
    /// The first column of each row, by the key in the second.
    std::map<std::string, Held> rows(const char* sql) {
        std::map<std::string, Held> found;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(handle_, sql, -1, &statement, nullptr) != SQLITE_OK) std::abort();
        while (sqlite3_step(statement) == SQLITE_ROW) {
            // The type is read before the value is asked for in other forms, because SQLite may
            // convert the column in place and its type is undefined afterwards.
            Held held{.type = sqlite3_column_type(statement, 0)};
            held.whole = sqlite3_column_int64(statement, 0);
            held.real = sqlite3_column_double(statement, 0);
            // Null for an SQL NULL, which leaves the text empty. The byte count is taken after the
            // text, so that it measures the converted form. Numbers get their text too: an integer
            // 5 also has the text \"5\".
            if (const auto* text = sqlite3_column_text(statement, 0))
                held.text.assign(reinterpret_cast<const char*>(text),
                                 sqlite3_column_bytes(statement, 0));
            const auto* key = sqlite3_column_text(statement, 1);
            found[key ? reinterpret_cast<const char*>(key) : ""] = held;
        }
        sqlite3_finalize(statement);
        return found;
    }

private:
    sqlite3* handle_ = nullptr;
};

// Makes an SQL literal by doubling each quote: it's becomes 'it''s'. Keys and values that the
// fuzzer invents therefore stay data within the statement.
std::string sqlText(std::string_view text) {
    std::string sql = "'";
    // SQL ends at a NUL, which no text of the game holds.
    for (const char letter : text) {
        if (letter == '\'')
            sql += "''";
        else if (letter != '\0')
            sql += letter;
    }
    return sql + "'";
}

// What another program writes, as SQL.

std::string someInteger(FuzzedDataProvider& input, const SavedBounds::Rule& rule) {
    // Aims at the edge of a rule, where an error by one would show: a bound of 5 gives 3 to 7.
    const auto near = [&](double bound) {
        return std::to_string(static_cast<long long>(bound) + input.ConsumeIntegralInRange(-2, 2));
    };
    // The fixed numbers lie at the ends of 32 and 64 bits, at the first number past 32 bits, and
    // around zero. The default takes two of the six draws.
    switch (input.ConsumeIntegralInRange(0, 5)) {
    case 0:
        return input.PickValueInArray<std::string>({"-2147483648", "2147483647", "2147483648",
                                                    "9223372036854775807", "-9223372036854775808",
                                                    "-1", "0", "1"});
    case 1: return near(rule.least);
    case 2: return near(rule.most);
    case 3: return std::to_string(input.ConsumeIntegral<long long>());
    default: return std::to_string(input.ConsumeIntegral<int>());
    }
}

std::string someReal(FuzzedDataProvider& input, const SavedBounds::Rule& rule) {
    switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0:
        // 1e999 is beyond a double and becomes infinity in SQLite, 1e-400 becomes zero, and
        // 16777217 is the first whole number that a float cannot hold.
        return input.PickValueInArray<std::string>({"1e308", "-1e308", "1e999", "-1e999", "1e-400",
                                                    "0.5", "-0.0", "16777217.0", "3e9",
                                                    "2147483647.0", "2147483648.0"});
    case 1: {
        std::array<char, 40> digits{};
        std::snprintf(digits.data(), digits.size(), "%.17g",
                      input.ConsumeFloatingPointInRange(rule.least - 10, rule.most + 10));
        // A number printed without point or exponent would be stored as an integer, so 5 becomes
        // 5.0. The n in the search leaves inf and nan without the suffix.
        return std::string(digits.data()).find_first_of(".en") == std::string::npos
                   ? std::string(digits.data()) + ".0"
                   : digits.data();
    }
    default: {
        const double real = input.ConsumeFloatingPoint<double>();
        // Infinity and NaN print as words, which are not SQL numbers, so an ordinary real takes
        // their place.
        if (!std::isfinite(real)) return "0.25";
        std::array<char, 40> digits{};
        std::snprintf(digits.data(), digits.size(), "%.17e", real);
        return digits.data();
    }
    }
}

// Returns bare text, which someValue then quotes. Numbers are therefore stored here as text, some
// with blanks around them, beside near misses of true and false and texts that are only partly
// numbers.
std::string someText(FuzzedDataProvider& input, const SavedBounds::Rule& rule, DateTime now) {
    switch (input.ConsumeIntegralInRange(0, 6)) {
    case 0:
        return input.PickValueInArray<std::string>({"true", "false", "TRUE", "1", "YES", "NO",
                                                    "coin", "true1", "aaaaa", "", " ", "1e-400",
                                                    "1e999", " 12 ", "0x10", "12abc", ".5", "5."});
    case 1: return someInteger(input, rule);
    case 2: {
        const std::string number = someReal(input, rule);
        return input.ConsumeBool() ? " " + number + " " : number;
    }
    case 3:
        // A billion seconds are nearly 32 years, so these dates fall far to either side of now.
        // The next case stays within 100 seconds, close to the limits that depend on now.
        return now
            .plusSeconds(input.ConsumeIntegralInRange<std::int64_t>(-1'000'000'000, 1'000'000'000))
            .toString();
    case 4: return now.plusSeconds(input.ConsumeIntegralInRange(-100, 100)).toString();
    default: return input.ConsumeRandomLengthString(64);
    }
}

// Returns an SQL expression, not a value: a number, NULL, a blob of one byte, or quoted text. Text
// takes two of the six draws. The rule steers only the numbers, and nothing keeps them within it.
std::string someValue(FuzzedDataProvider& input, const SavedBounds::Rule& rule, DateTime now) {
    switch (input.ConsumeIntegralInRange(0, 5)) {
    case 0: return someInteger(input, rule);
    case 1: return someReal(input, rule);
    case 2: return "NULL";
    case 3: return "x'00'";
    default: return sqlText(someText(input, rule, now));
    }
}

// Progress as play leaves it.

/// The entries that hold progress, or follow from it. Others may be anything beside them.
bool isProgress(std::string_view key) {
    // Built on the first call and kept, since it is consulted for many entries of each input.
    // std::less<> lets a string_view be looked up without making a string of it.
    static const std::set<std::string, std::less<>> keys = [] {
        std::set<std::string, std::less<>> made{
            std::string(textOf(Keys::Keys)),
            std::string(textOf(Keys::HighestLevelUnlocked)),
            std::string(textOf(Keys::latestUnlockedRestaurant)),
            std::string(textOf(Keys::HasGameEnded)),
            std::string(textOf(Keys::AC_threeStar)),
            std::string(textOf(Keys::AC_twoStar)),
            std::string(textOf(Keys::AC_LevelsWon)),
            std::string(textOf(Keys::AC_restUnlock)),
            std::string(textOf(Keys::Lauched)),
            std::string(textOf(Keys::Lifes)),
            std::string(textOf(Keys::DirectedGamePlay)),
            std::string(textOf(Keys::isStoryFinished)),
            std::string(textOf(Keys::RestLevelsInitiallyLocked))};
        for (int global = 0; global < GameData::totalLevels; ++global)
            made.emplace(textOf(Keys::keyCollected(global)));
        // Two numberings meet here. The arrays of sizes go by position in the order of unlocking,
        // while the key of a level's state names the restaurant found at that position.
        for (int position = 0; position < GameData::restaurantPositions; ++position) {
            for (int level = 0; level < GameData::LevelsInRestaurants.at(position); ++level)
                made.emplace(
                    textOf(Keys::levelState(GameData::restaurantUnlockOrder.at(position), level)));
        }
        return made;
    }();
    return keys.contains(key);
}

/// A player who has come to some level: every restaurant before it won and keyed in full, and in
/// its own the levels before it won, each with or without its key. A restaurant whose keys are
/// all collected has opened the next.
std::map<std::string, std::string> someProgress(FuzzedDataProvider& input) {
    std::map<std::string, std::string> save;
    // Values are SQL text: \"1\" is stored as an integer, while \"'true'\" carries its own quotes
    // and is stored as text.
    const auto set = [&](std::string_view key, const std::string& sql) {
        save[std::string(key)] = sql;
    };
    const int position = input.ConsumeIntegralInRange(0, GameData::restaurantPositions - 1);
    const int levels = GameData::LevelsInRestaurants.at(position);
    // The upper end is included: won equal to levels means that every level of this restaurant is
    // won, and then no level of it is left merely open.
    const int won = input.ConsumeIntegralInRange(0, levels);
    const bool isLast = position + 1 == GameData::restaurantPositions;
    int keys = 0;
    int highest = 0;
    int threeStars = 0;
    int twoStars = 0;
    for (int at = 0; at <= position; ++at) {
        const int restaurant = GameData::restaurantUnlockOrder.at(at);
        for (int level = 0; level < GameData::LevelsInRestaurants.at(at); ++level) {
            const std::string state(textOf(Keys::levelState(restaurant, level)));
            const int global = GameData::globalLevel(at, level);
            if (at < position || level < won) {
                const int wins = input.ConsumeIntegralInRange(1, 5);
                set(state, std::to_string(wins));
                threeStars += wins >= 3 ? 1 : 0;
                twoStars += wins >= 2 ? 1 : 0;
                // One past the global index of the latest win, so a last win at index 2 gives 3
                // and no win leaves 0. The loop climbs, so the last assignment is the highest.
                highest = global + 1;
                // The last key of the restaurant would have opened the next.
                const bool mayKey = at < position || isLast || level + 1 < won ||
                                    keys + 1 < GameData::LevelsNumByRes.at(at);
                // Earlier restaurants get every key without a draw. In the current one the last
                // level won goes without a key if that key would reach the threshold: with a
                // threshold of 15 and 14 keys held, it stays uncollected.
                if (at < position || (mayKey && input.ConsumeBool())) {
                    set(textOf(Keys::keyCollected(global)), "'true'");
                    ++keys;
                } else if (input.ConsumeBool()) {
                    set(textOf(Keys::keyCollected(global)), "'false'");
                }
            } else if (level == won) {
                // Open; the first level of the game is open with nothing saved of it.
                if (global > 0 || input.ConsumeBool()) set(state, "0");
            } else if (input.ConsumeBool()) {
                set(state, "-1");
            }
        }
    }
    // Guards the generator itself. With this many keys the next restaurant would be open, and
    // checkTies would reject progress that play could never have left.
    if (!isLast && keys >= GameData::LevelsNumByRes.at(position)) std::abort();
    set(textOf(Keys::Keys), std::to_string(keys));
    // In the first restaurant the entry may be absent, since checkTies reads a missing one as the
    // first restaurant. Later on its absence would contradict the keys.
    if (position > 0 || input.ConsumeBool())
        set(textOf(Keys::latestUnlockedRestaurant),
            std::to_string(GameData::restaurantUnlockOrder.at(position)));
    if (highest > 0 || input.ConsumeBool())
        set(textOf(Keys::HighestLevelUnlocked), std::to_string(highest));
    set(textOf(Keys::AC_threeStar), std::to_string(input.ConsumeIntegralInRange(0, threeStars)));
    set(textOf(Keys::AC_twoStar), std::to_string(input.ConsumeIntegralInRange(0, twoStars)));
    set(textOf(Keys::AC_LevelsWon), std::to_string(input.ConsumeIntegralInRange(0, highest)));
    set(textOf(Keys::AC_restUnlock), std::to_string(position + input.ConsumeIntegralInRange(0, 3)));
    // The end is marked exactly when every key is held. Before that the mark may be false or
    // missing, both of which mean the same.
    if (keys == GameData::totalLevels)
        set(textOf(Keys::HasGameEnded), "'true'");
    else if (input.ConsumeBool())
        set(textOf(Keys::HasGameEnded), "'false'");
    const bool hasPlayed = highest > 0 || keys > 0;
    // Lives are written only beside a Lauched of 1, the tie that checkTies demands. A player with
    // a win or a key has necessarily launched; for others it is drawn.
    if (hasPlayed || input.ConsumeBool()) {
        set(textOf(Keys::Lauched), "1");
        set(textOf(Keys::Lifes),
            std::to_string(input.ConsumeIntegralInRange(0, GameData::maxLives)));
    } else if (input.ConsumeBool()) {
        set(textOf(Keys::Lauched), "0");
    }
    if (hasPlayed) {
        set(textOf(Keys::DirectedGamePlay), "'true'");
        set(textOf(Keys::isStoryFinished), "'true'");
        set(textOf(Keys::RestLevelsInitiallyLocked), "1");
    }
    return save;
}

// What the launch may leave.

/// The hours of each day of the challenge cycle, by day 1 to 11.
constexpr std::array<int, 11> challengeHours{24, 24, 24, 12, 24, 12, 24, 12, 24, 12, 24};
constexpr std::int64_t week = 7 * DateTime::secondsPerDay;

// Empty for a value that is not text as well as for text that does not parse, so callers treat
// both as no date.
std::optional<DateTime> dateIn(const Held& held) {
    return held.type == SQLITE_TEXT ? DateTime::parse(held.text) : std::nullopt;
}

/// The latest that each date may be, from what the save held before the launch.
DateTime latestDate(std::string_view key, const std::map<std::string, Held>& before,
                    const std::map<std::string, Held>& after, DateTime now) {
    // Looks in the save as it was before the launch, so that a limit never rests on a date that
    // the launch itself has mended.
    const auto found = [&](std::string_view name) {
        const auto at = before.find(std::string(name));
        return at == before.end() ? std::nullopt : dateIn(at->second);
    };
    if (key == textOf(Keys::DateOfExit) || key == textOf(Keys::DateForClaimReward) ||
        key == textOf(Keys::CurrentPlayDayDate))
        return now;
    if (key == textOf(Keys::DateForNextReward) || key == textOf(Keys::NextPlayDayDate))
        return now.plusDays(1);
    if (key == textOf(Keys::C_CurrrentEndDate)) {
        // The day is taken from what the launch left, unlike the dates, because the end must fit
        // the day count that now stands beside it.
        const auto day = after.find(std::string(textOf(Keys::C_DayCount)));
        const std::int64_t number = day == after.end() ? 0 : day->second.whole;
        // Days count from 1 and the array from 0: day 4 reads index 3 and gives 12 hours. A
        // missing day or one outside 1 to 11 gets the longest, 24 hours.
        const int hours = number >= 1 && number <= std::ssize(challengeHours)
                              ? challengeHours.at(number - 1)
                              : *std::ranges::max_element(challengeHours);
        return now.plusSeconds(std::int64_t{hours} * DateTime::secondsPerHour);
    }
    if (key == textOf(Keys::TimeTillLifeActive)) {
        // A clock put back gains nothing: what is left is counted from the last exit.
        const DateTime end = found(key).value_or(DateTime{});
        // Say it is 12:00, the last exit was at 14:00 and the end is 15:00. Seen is 14:00, one
        // hour is left, and the limit is 13:00. With an exit at 11:00, seen is 12:00 and the limit
        // stays 15:00.
        const DateTime seen = std::max(now, found(textOf(Keys::DateOfExit)).value_or(DateTime{}));
        // An end already past leaves nothing, so the limit is now, and one far ahead leaves a week
        // at most.
        return now.plusSeconds(std::clamp<std::int64_t>(end.secondsSince(seen), 0, week));
    }
    // Reached by a date rule that has no case above. Aborting makes whoever adds such a rule give
    // it a limit here too.
    std::fprintf(stderr, "%.*s is a date that this test has no limit for\n",
                 static_cast<int>(key.size()), key.data());
    std::abort();
}

/// The number that SQLite makes of the value in a NUMERIC column, if any.
std::optional<double> numberIn(const Held& held, Sql& scratch) {
    if (held.type == SQLITE_INTEGER) return static_cast<double>(held.whole);
    if (held.type == SQLITE_FLOAT) return held.real;
    if (held.type != SQLITE_TEXT) return std::nullopt;
    // The column's NUMERIC affinity does the conversion: the text 12 comes back as an integer,
    // while 12abc stays text and yields no number. The table is emptied first, so that its one row
    // is the value asked about.
    scratch.run("DELETE FROM typed; INSERT INTO typed VALUES(" + sqlText(held.text) + ", 'k')");
    const Held typed = scratch.rows("SELECT v, k FROM typed").at("k");
    if (typed.type == SQLITE_INTEGER) return static_cast<double>(typed.whole);
    if (typed.type == SQLITE_FLOAT) return typed.real;
    return std::nullopt;
}

// With a least of 0, a most of 5 and an alsoNone of -1, the numbers 0 to 5 and -1 pass, while 6
// and 2.5 fail. A list in oneOf replaces the range altogether. NaN fails the first test, as it
// equals nothing, itself included.
bool isAllowedCount(const SavedBounds::Rule& rule, double number) {
    if (std::trunc(number) != number) return false;
    if (rule.alsoNone && number == *rule.alsoNone) return true;
    if (!rule.oneOf.empty()) return std::ranges::find(rule.oneOf, number) != rule.oneOf.end();
    return number >= rule.least && number <= rule.most;
}

/// Checks what the launch left of one entry that the game knows.
void check(const SavedBounds::Entry& entry, const Held& before, const Held& after,
           bool isPlayedProgress, DateTime latest, Sql& scratch) {
    const SavedBounds::Rule& rule = *entry.rule;
    const std::string& key = entry.key;
    const bool isMissing = after.type == SQLITE_NULL;
    // Progress written at random may contradict itself, and the launch may then change even a
    // value within its own bounds to mend the ties. Loss is not reported for such entries, but the
    // bounds are still checked.
    const bool mayChange = isProgress(key) && !isPlayedProgress;
    switch (rule.kind) {
    case Kind::Count: {
        if (!isMissing && (after.type != SQLITE_INTEGER || !isAllowedCount(rule, after.whole)))
            fail(key, before, after, "not a count within its bounds");
        // The old value counts as the number SQLite would make of it, so a text \"7\" must come
        // through as the integer 7. Where there was no number, or none allowed, the launch may
        // leave any allowed count or nothing.
        const std::optional<double> number = numberIn(before, scratch);
        if (mayChange || !number || !isAllowedCount(rule, *number)) return;
        if (isMissing || after.whole != *number) fail(key, before, after, "a sound count was lost");
        return;
    }
    case Kind::Real: {
        // Written as negated comparisons so that a NaN, for which every comparison is false, fails
        // too.
        if (!isMissing && (after.type != SQLITE_FLOAT || !(after.real >= rule.least) ||
                           !(after.real <= rule.most)))
            fail(key, before, after, "not a real within its bounds");
        const std::optional<double> number = numberIn(before, scratch);
        if (!number || !(*number >= rule.least && *number <= rule.most)) return;
        if (isMissing || after.real != *number) fail(key, before, after, "a sound real was lost");
        return;
    }
    case Kind::Text: {
        // A rule without a test of its own takes any text, but the value must be stored as text:
        // an integer 1 does not hold here.
        const auto holds = [&](const Held& held) {
            return held.type == SQLITE_TEXT && (!rule.holds || rule.holds(held.text));
        };
        if (!isMissing && !holds(after)) fail(key, before, after, "a text outside its alphabet");
        if (!mayChange && holds(before) && (isMissing || after.text != before.text))
            fail(key, before, after, "a sound text was lost");
        return;
    }
    case Kind::Date: {
        const std::optional<DateTime> date = dateIn(after);
        // A date may be removed, but one that stays must parse and lie no later than the limit.
        // The limit itself is allowed.
        if (!isMissing && (!date || *date > latest))
            fail(key, before, after, "a date beyond its limit");
        const std::optional<DateTime> held = dateIn(before);
        // As the game writes it, and no later than it may be.
        if (held && held->toString() == before.text && *held <= latest &&
            (isMissing || after.text != before.text))
            fail(key, before, after, "a sound date was lost");
        return;
    }
    }
}

/// What play leaves of progress, checked in what the launch left.
void checkTies(const std::map<std::string, Held>& after) {
    // The caller says what a missing entry means, since that differs: no keys is 0, no state of a
    // level is -1, and no latest restaurant is the first one.
    const auto whole = [&](std::string_view key, sqlite3_int64 missing) {
        const auto found = after.find(std::string(key));
        return found == after.end() ? missing : found->second.whole;
    };
    const auto isTrue = [&](std::string_view key) {
        const auto found = after.find(std::string(key));
        return found != after.end() && found->second.text == "true";
    };
    // Only the state after the launch matters to a tie, so the message shows nothing as the value
    // before.
    const auto broken = [&](std::string_view key, std::string_view why) {
        const auto found = after.find(std::string(key));
        fail(key, Held{}, found == after.end() ? Held{} : found->second, why);
    };
    int keys = 0;
    for (int global = 0; global < GameData::totalLevels; ++global)
        keys += isTrue(textOf(Keys::keyCollected(global))) ? 1 : 0;
    if (whole(textOf(Keys::Keys), 0) != keys)
        broken(textOf(Keys::Keys), "not the " + std::to_string(keys) + " keys collected");
    // Counts the thresholds that the keys have reached, which gives the position of the latest
    // open restaurant. With thresholds of 15 and 40, 20 keys give 1. The last position is left out
    // because no restaurant follows it.
    int latest = 0;
    for (int position = 0; position + 1 < GameData::restaurantPositions; ++position)
        latest += keys >= GameData::LevelsNumByRes.at(position) ? 1 : 0;
    if (whole(textOf(Keys::latestUnlockedRestaurant), GameData::FirstRestaurantIndex) !=
        GameData::restaurantUnlockOrder.at(latest))
        broken(textOf(Keys::latestUnlockedRestaurant), "not the restaurant that the keys open");
    int highest = 0;
    int threeStars = 0;
    int twoStars = 0;
    for (int position = 0; position <= latest; ++position) {
        const int restaurant = GameData::restaurantUnlockOrder.at(position);
        // Each open restaurant starts with its first level due to be open. After that a level must
        // be open only if the one before it has a win: 3, 0, -1 passes, while 3, -1 fails at the
        // second level.
        bool isOpen = true;
        for (int level = 0; level < GameData::LevelsInRestaurants.at(position); ++level) {
            const std::string state(textOf(Keys::levelState(restaurant, level)));
            const sqlite3_int64 wins = whole(state, -1);
            // A missing state counts as locked, except for the very first level of the game, which
            // is open with nothing saved.
            if (isOpen && wins < 0 && !(position == 0 && level == 0 && !after.contains(state)))
                broken(state, "locked after a win, or first in an open restaurant");
            isOpen = wins > 0;
            // Takes the last level won, not the number of wins: states 2, 0, 1 at global levels 0
            // to 2 give 3.
            if (wins > 0) highest = GameData::globalLevel(position, level) + 1;
            threeStars += wins >= 3 ? 1 : 0;
            twoStars += wins >= 2 ? 1 : 0;
        }
    }
    if (whole(textOf(Keys::HighestLevelUnlocked), 0) != highest)
        broken(textOf(Keys::HighestLevelUnlocked),
               "not " + std::to_string(highest) + ", one past the last level won");
    if (whole(textOf(Keys::AC_threeStar), 0) > threeStars)
        broken(textOf(Keys::AC_threeStar), "more than the levels");
    if (whole(textOf(Keys::AC_twoStar), 0) > twoStars)
        broken(textOf(Keys::AC_twoStar), "more than the levels");
    if (whole(textOf(Keys::AC_LevelsWon), 0) > highest)
        broken(textOf(Keys::AC_LevelsWon), "more than the levels");
    // Unlike the star and win counts, which have a ceiling, this one has a floor: it may run ahead
    // of the restaurants opened but not fall behind them.
    if (whole(textOf(Keys::AC_restUnlock), 0) < latest)
        broken(textOf(Keys::AC_restUnlock), "fewer than the restaurants opened");
    // A missing mark counts as false, which is right while keys remain to be collected. Once all
    // are held the mark must be there and true.
    if (isTrue(textOf(Keys::HasGameEnded)) != (keys == GameData::totalLevels) &&
        (after.contains(std::string(textOf(Keys::HasGameEnded))) || keys == GameData::totalLevels))
        broken(textOf(Keys::HasGameEnded), "the game ends with its last key");
    if (after.contains(std::string(textOf(Keys::Lifes))) && whole(textOf(Keys::Lauched), 0) != 1)
        broken(textOf(Keys::Lauched), "lives are kept but were never given");
    if (highest > 0 || keys > 0) {
        for (const std::string_view once :
             {textOf(Keys::DirectedGamePlay), textOf(Keys::isStoryFinished)})
            if (!isTrue(once)) broken(once, "progress before the first level is over");
        if (whole(textOf(Keys::RestLevelsInitiallyLocked), 0) != 1)
            broken(textOf(Keys::RestLevelsInitiallyLocked),
                   "progress before the levels were locked");
    }
}

/// Counts the writes that reach the save.
class CountingStorage : public PreferenceStorage {
public:
    // Wraps the game's own storage, so both launches go through the real reading and writing; only
    // the calls to save are counted.
    explicit CountingStorage(const std::string& folder) : storage_(folder, writer) {}
    PreferenceEntries load() override { return storage_.load(); }
    bool save(const PreferenceEntries& changes, bool replaceAll) override {
        ++saves;
        return storage_.save(changes, replaceAll);
    }
    bool hasUnsaved() const override { return storage_.hasUnsaved(); }
    int saves = 0;
    // Declared before the storage that is built on it: members are made in this order and
    // destroyed in reverse, so the writer outlives the storage.
    DiskWriter writer;

private:
    SqliteStorage storage_;
};

const std::string& folder() {
    // Kept to the very end, for the removal at the exit.
    static const std::string& made = *new std::string([] {
        // In memory where there is a place for it, since SQLite waits for each write to reach
        // the disk.
        const std::filesystem::path shared = "/dev/shm";
        std::string name =
            (std::filesystem::is_directory(shared) ? shared
                                                   : std::filesystem::temp_directory_path()) /
            "save-fuzz-XXXXXX";
        // mkdtemp replaces the six X in place and creates the folder, so each process works in one
        // of its own.
        if (!mkdtemp(name.data())) std::abort();
        // The handler asks for the folder again only at the exit, when the static is long set;
        // calling folder() while it is still being made would re-enter its initialization.
        std::atexit([] { std::filesystem::remove_all(folder()); });
        return name;
    }());
    return made;
}

// One database in memory serves every input. Its table is made along with the second static, once
// only; numberIn relies on that table and on the type of its first column.
Sql& scratch() {
    static Sql made(":memory:");
    static const bool created = (made.run("CREATE TABLE typed(v NUMERIC, k)"), true);
    (void)created;
    return made;
}

} // namespace
} // namespace skillet

// Writes a save from the input, launches on it, compares the rows before and after, then launches
// again on the result. The folder and the scratch database are shared by all inputs of the
// process, so the folder is emptied before each save is written.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace skillet;
    namespace fs = std::filesystem;
    FuzzedDataProvider input(data, size);
    const auto entries = SavedBounds::entries();
    // The moment comes from the input instead of the clock, so that a finding repeats whenever its
    // input is run again. All limits and both launches use this same now.
    const DateTime now = DateTime::of(2026, 3, 2)
                             .plusSeconds(input.ConsumeIntegralInRange<std::int64_t>(
                                 0, 100LL * 365 * DateTime::secondsPerDay));

    const bool isPlayedProgress = input.ConsumeBool();
    std::map<std::string, std::string> written;
    if (isPlayedProgress) written = someProgress(input);
    // Each pass uses up some of the input, so the loop ends. A key drawn more than once keeps its
    // last value.
    while (input.remaining_bytes() > 0) {
        if (input.ConsumeIntegralInRange(0, 15) == 0) {
            // A key that the game does not know stays as it is.
            written[input.ConsumeRandomLengthString(16)] =
                std::to_string(input.ConsumeIntegral<int>());
            continue;
        }
        const SavedBounds::Entry& entry =
            entries[input.ConsumeIntegralInRange<std::size_t>(0, entries.size() - 1)];
        // Random values must not disturb the progress that someProgress made, as check expects
        // that progress to come through unchanged.
        if (isPlayedProgress && isProgress(entry.key)) continue;
        written[entry.key] = someValue(input, *entry.rule, now);
    }

    for (const auto& found : fs::directory_iterator(folder())) fs::remove_all(found.path());
    const std::string file = folder() + "/preferences.db";
    std::map<std::string, Held> before;
    {
        // The block closes this connection before the game's storage opens the same file.
        Sql save(file);
        // The value column has no type, so SQLite converts nothing on the way in: a text '12'
        // stays text and a real stays real.
        save.run("CREATE TABLE entries(key TEXT PRIMARY KEY, value)");
        std::string insert = "BEGIN;";
        // Replacing is needed because sqlText drops NULs: two keys that differ in the map only by
        // a NUL become the same key in the table.
        for (const auto& [key, sql] : written)
            insert += "INSERT OR REPLACE INTO entries VALUES(" + sqlText(key) + ", " + sql + ");";
        save.run(insert + "COMMIT;");
        // Read back instead of taken from the written SQL, because SQLite decides what each
        // literal becomes, as with 1e999.
        before = save.rows("SELECT value, key FROM entries");
    }

    {
        CountingStorage storage(folder());
        Preferences save(storage);
        SavedBounds::apply(save, now);
        // A failed write would make the comparison below meaningless, so it stops the run here.
        if (!save.flush()) std::abort();
    }
    std::map<std::string, Held> after = Sql(file).rows("SELECT value, key FROM entries");
    // An entry that is missing before and after holds nothing to check.
    std::set<std::string> present;
    // Both sides are gathered, so that entries which the launch removed are checked as well as
    // those which it added.
    for (const auto& held : {&before, &after})
        for (const auto& [key, value] : *held) present.insert(key);
    for (const std::string& key : present) {
        const SavedBounds::Rule* rule = SavedBounds::ruleFor(key);
        if (!rule) continue;
        const auto held = before.find(key);
        const auto kept = after.find(key);
        const Held none;
        const Held& was = held == before.end() ? none : held->second;
        const Held& is = kept == after.end() ? none : kept->second;
        // Asked only for dates, since latestDate aborts on any other key.
        const DateTime latest =
            rule->kind == Kind::Date ? latestDate(key, before, after, now) : DateTime{};
        check({key, rule}, was, is, isPlayedProgress, latest, scratch());
    }
    // Every date has a limit of this test's own.
    static const bool datesKnown = [&] {
        // Runs once in a process and only for the abort in latestDate, so that a date rule without
        // a limit shows at the first input instead of when some input happens to hold that date.
        for (const SavedBounds::Entry& entry : entries)
            if (entry.rule->kind == Kind::Date) latestDate(entry.key, before, after, now);
        return true;
    }();
    (void)datesKnown;
    checkTies(after);
    for (const auto& [key, value] : before) {
        if (SavedBounds::ruleFor(key)) continue;
        const auto kept = after.find(key);
        // The whole text is compared too, because shown cuts it at 60 characters.
        const bool isKept = kept != after.end() && shown(kept->second) == shown(value) &&
                            kept->second.text == value.text;
        // What no preference can hold is left out; everything else stays.
        if (!isKept && value.type != SQLITE_NULL && value.type != SQLITE_BLOB)
            fail(key, value, kept == after.end() ? Held{} : kept->second,
                 "a key that the game does not know was changed");
    }

    // What was written back holds at the next launch as it was. The backup of this start holds
    // the save as it was before the bounds, and would be put back in place of one left empty.
    fs::remove(folder() + "/preferences.backup.db");
    CountingStorage storage(folder());
    Preferences again(storage);
    // The same now as in the first launch: with a later one the limits would move, and a change
    // could not be laid to the first mending.
    SavedBounds::apply(again, now);
    again.flush();
    // Waits for writes still under way, so that the rows read below are those that the second
    // launch left.
    storage.writer.finish();
    if (storage.saves != 0) {
        std::map<std::string, Held> again = Sql(file).rows("SELECT value, key FROM entries");
        // Entries that the second launch removed are put in as missing, so that the loop below
        // names them too.
        for (const auto& [key, value] : after) again.try_emplace(key, Held{});
        for (const auto& [key, value] : again) {
            const auto was = after.find(key);
            if (was == after.end() || shown(was->second) != shown(value))
                fail(key, was == after.end() ? Held{} : was->second, value,
                     "the second launch found more to mend");
        }
        // Reached when something was written but no row looks different; the write alone counts as
        // a failure.
        std::fputs("The second launch found more to mend\n", stderr);
        std::abort();
    }
    return 0;
}
