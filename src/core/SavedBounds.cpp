/*
 * Brings the declared entries of a save back to what their rules admit. A table, built once from
 * the list of keys, pairs each key with its rule. `apply` walks that table, and `bound` passes a
 * row that it finds to the routine for its kind, which leaves it, rewrites it or drops it. Dates
 * come last, because their limits are read from other entries of the same save. `allows` puts one
 * entry to the test and writes nothing.
 */
#include "core/SavedBounds.h"

#include "core/SavedTies.h"

#include "platform/Log.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <unordered_map>

namespace skillet {
namespace {

using Keys = SharedPreferences;
using Rule = SavedBounds::Rule;
using Kind = SavedBounds::Kind;
using Latest = SavedBounds::Latest;

// `entries` keeps the order of declaration, on which `apply` relies, and `byKey` finds a rule by
// its text. Both point at the declared rules, which must therefore outlive the table.
struct Table {
    std::vector<SavedBounds::Entry> entries;
    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    // The transparent hash and comparison let a `string_view` be looked up without building a
    // string.
    std::unordered_map<std::string, const Rule*, Hash, std::equal_to<>> byKey;

    void add(SavedKeyRef key) {
        const auto [at, isNew] = byKey.emplace(std::string(key.name()), &key.rule());
        // Two declarations of one text would give it two rules.
        if (!isNew) throw std::logic_error(fmt::format("{} is declared twice", key.name()));
        entries.push_back({std::string(key.name()), &key.rule()});
    }
};

Table makeTable() {
    Table table;
#define SKILLET_ADD_KEY(name, ...) table.add(Keys::name);
// A family is spread into every key that it can form, so a lookup needs no knowledge of prefixes
// or ranges.
#define SKILLET_ADD_KEYS(name, ...) Keys::name.forEach([&](SavedKeyRef key) { table.add(key); });
    SKILLET_SAVED_KEYS(SKILLET_ADD_KEY, SKILLET_ADD_KEYS)
#undef SKILLET_ADD_KEY
#undef SKILLET_ADD_KEYS
    return table;
}

const Table& table() {
    // Made on the first call, so nothing depends on the order in which globals are set up. If a
    // key is declared twice, the exception leaves through whichever call came first.
    static const Table made = makeTable();
    return made;
}

/// The number that the entry holds, whatever its type in the save.
std::optional<double> numberOf(const PreferenceValue& value) {
    if (const auto* number = std::get_if<int>(&value)) return *number;
    if (const auto* real = std::get_if<double>(&value)) return *real;
    // By now the value must be a text; any other type would make `std::get` throw.
    return SavedBounds::numberIn(std::get<std::string>(value));
}

std::string shown(const PreferenceValue& value) {
    return std::visit(
        [](const auto& held) {
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::string>)
                return fmt::format("the text \"{}\"", held.substr(0, 40));
            else
                return fmt::format("{}", held);
        },
        value);
}

void replace(Preferences& save, std::string_view key, const PreferenceValue& held,
             const PreferenceValue& within) {
    Log::error("The save held {} for {}, which play cannot give; it holds {} now", shown(held), key,
               shown(within));
    save.setRow(key, within);
}

void dropEntry(Preferences& save, std::string_view key, const PreferenceValue& held) {
    Log::error("The save held {} for {}, which play cannot give; it is left out now", shown(held),
               key);
    save.eraseRow(key);
}

// `alsoNone` is tried first, since it may lie outside the range: with 1 to 5 and an `alsoNone` of
// 0, 0 passes and 6 does not. A list, where there is one, takes the place of the range.
bool isAllowed(const Rule& rule, int number) {
    if (rule.alsoNone == number) return true;
    if (!rule.oneOf.empty()) return std::ranges::find(rule.oneOf, number) != rule.oneOf.end();
    return number >= rule.least && number <= rule.most;
}

void boundCount(Preferences& save, std::string_view key, const Rule& rule,
                const PreferenceValue& held) {
    const std::optional<double> number = numberOf(held);
    // As SQLite makes an integer of a real: a whole one, or one beyond every integer, which stops
    // at the top or the bottom. A fraction or a NaN is no count.
    const bool isWhole = number && std::trunc(*number) == *number;
    if (!isWhole) {
        // A fallback of NaN marks a rule without a default number, so the row goes.
        if (std::isnan(rule.fallback)) return dropEntry(save, key, held);
        return replace(save, key, held, static_cast<int>(rule.fallback));
    }
    // Clamped while still a double, because converting one that is too large for an `int` is
    // undefined. With a `most` of 99, both 1e300 and infinity become 99.
    const double within = std::clamp(*number, rule.least, rule.most);
    int bounded = static_cast<int>(within);
    // Below the range stands for none where the rule has such a value: with a `least` of 0 and an
    // `alsoNone` of -1, -5 becomes -1 and not 0.
    if (rule.alsoNone && *number < rule.least) bounded = *rule.alsoNone;
    // One that is not in the list stands for none of them, not for the one nearest.
    const bool isListed = std::ranges::any_of(rule.oneOf, [&](int one) { return one == *number; });
    // A listed number has still passed through the clamp, so the list must lie between `least` and
    // `most`. The fallback is converted here without a test for NaN, so a rule with a list needs a
    // number there.
    if (!rule.oneOf.empty() && !isListed) bounded = static_cast<int>(rule.fallback);
    // The type counts too: the text "12" is written back as the integer 12, although its value is
    // within bounds.
    if (std::get_if<int>(&held) && *std::get_if<int>(&held) == bounded) return;
    replace(save, key, held, bounded);
}

void boundReal(Preferences& save, std::string_view key, const Rule& rule,
               const PreferenceValue& held) {
    const std::optional<double> number = numberOf(held);
    // NaN is caught before the clamp, whose comparisons would all be false and let it through.
    // Infinity needs no such care and stops at a bound.
    const double within =
        !number || std::isnan(*number) ? rule.fallback : std::clamp(*number, rule.least, rule.most);
    if (std::get_if<double>(&held) && *std::get_if<double>(&held) == within) return;
    replace(save, key, held, within);
}

DateTime latestFor(const Preferences& save, Latest latest, DateTime now) {
    switch (latest) {
    case Latest::Now: return now;
    case Latest::ADayAhead: return now.plusDays(1);
    case Latest::ChallengeDay: {
        // The days count from 1 and the list from 0. A day outside the list gets the longest span.
        // The count has already been bounded, since `apply` leaves dates until last.
        const int day = save.getInt(Keys::C_DayCount);
        const auto& hours = ChallengeFigures::dayHours;
        const bool isUnderWay = day >= 1 && day <= std::ssize(hours);
        return now.plusSeconds(
            std::int64_t{isUnderWay ? hours.at(day - 1) : ChallengeFigures::longestDayHours} *
            DateTime::secondsPerHour);
    }
    case Latest::UnlimitedLives: {
        const DateTime end = save.getDate(Keys::TimeTillLifeActive);
        // What is left runs from the later of now and the exit, so a clock that was turned back
        // adds no time. With now at 12:00, the exit at 13:00 and the end at 15:00, two hours are
        // left and the limit is 14:00. An end already past gives now.
        const DateTime seen = std::max(now, save.getDate(Keys::DateOfExit));
        return now.plusSeconds(std::clamp<std::int64_t>(end.secondsSince(seen), 0,
                                                        SavedBounds::longestUnlimitedLivesSeconds));
    }
    }
    return now;
}

void boundDate(Preferences& save, std::string_view key, const Rule& rule,
               const PreferenceValue& held, DateTime now) {
    const auto* text = std::get_if<std::string>(&held);
    const std::optional<DateTime> date = text ? DateTime::parse(*text) : std::nullopt;
    // A date has no default to fall back on, so a number or an unreadable text is dropped. Dates
    // have an upper limit only; an early one stays as it is.
    if (!date) return dropEntry(save, key, held);
    const DateTime latest = latestFor(save, rule.latest, now);
    if (*date > latest) replace(save, key, held, latest.toString());
}

void bound(Preferences& save, const SavedBounds::Entry& entry, DateTime now) {
    const PreferenceValue* found = save.findRow(entry.key);
    // A missing entry stays missing; no default is written for it.
    if (!found) return;
    // A copy, so that the value outlasts the row, which may be rewritten or erased below.
    const PreferenceValue held = *found;
    const Rule& rule = *entry.rule;
    switch (rule.kind) {
    case Kind::Count: return boundCount(save, entry.key, rule, held);
    case Kind::Real: return boundReal(save, entry.key, rule, held);
    case Kind::Date: return boundDate(save, entry.key, rule, held, now);
    case Kind::Text: {
        const auto* text = std::get_if<std::string>(&held);
        // A text has no nearest permitted value, so it is dropped whole. A rule without `holds`
        // takes any text.
        if (!text || (rule.holds && !rule.holds(*text))) dropEntry(save, entry.key, held);
        return;
    }
    }
}

/// Of a real literal whose value no double can hold, where its first digit that is not 0 stands,
/// as a power of ten: above 0 it is too large, and SQLite takes it for infinity; below, too small,
/// and SQLite takes it for 0.
long magnitudeOf(std::string_view literal) {
    const std::size_t exponentAt = literal.find_first_of("eE");
    const std::string_view mantissa = literal.substr(0, exponentAt);
    long exponent = 0;
    if (exponentAt != std::string_view::npos) {
        std::string_view digits = literal.substr(exponentAt + 1);
        const bool isNegative = !digits.empty() && digits.front() == '-';
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
            digits.remove_prefix(1);
        // However many digits it has, it only needs to be told apart from the mantissa's.
        constexpr long far = 1'000'000'000;
        for (const char digit : digits) exponent = std::min(far, exponent * 10 + (digit - '0'));
        if (isNegative) exponent = -exponent;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    // Starts at the number of digits before the point and loses one for each leading 0. "12e400"
    // gives 2 + 400 = 402; "0.001e-400" goes from 1 to -2 and gives -402.
    long at = static_cast<long>(point);
    for (const char digit : mantissa) {
        if (digit == '.') continue;
        if (digit != '0') return at + exponent;
        --at;
    }
    // Every digit is 0, so the value is 0 whatever the exponent says; the caller takes 0 as not
    // too large.
    return 0;
}

bool isSpace(char letter) {
    return letter == ' ' || (letter >= '\t' && letter <= '\r');
}

} // namespace

std::optional<double> SavedBounds::numberIn(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    const bool isNegative = !text.empty() && text.front() == '-';
    // The sign comes off because `std::from_chars` refuses a plus, and is put back at the end.
    // Just one is taken, so "+-5" fails for want of a digit.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    // An integer or a real literal: digits with at most one point, at least one digit, then an
    // exponent with digits of its own. Nothing else, so no hexadecimal, "inf" or "nan".
    std::size_t at = 0;
    int digits = 0;
    const auto skipDigits = [&] {
        int skipped = 0;
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) ++skipped;
        return skipped;
    };
    digits += skipDigits();
    if (at < text.size() && text[at] == '.') {
        ++at;
        digits += skipDigits();
    }
    // Digits on both sides of the point are counted together: ".5" and "5." pass, "." does not.
    if (digits == 0) return std::nullopt;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        if (skipDigits() == 0) return std::nullopt;
    }
    if (at != text.size()) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // `std::from_chars` leaves the value untouched when it is out of range and does not say in
    // which direction, so the text itself must tell.
    if (error == std::errc::result_out_of_range)
        value = magnitudeOf(text) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    else if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return isNegative ? -value : value;
}

const SavedBounds::Rule* SavedBounds::ruleFor(std::string_view key) {
    const auto found = table().byKey.find(key);
    return found == table().byKey.end() ? nullptr : found->second;
}

std::optional<SavedKeyRef> SavedBounds::keyNamed(std::string_view key) {
    const auto found = table().byKey.find(key);
    if (found == table().byKey.end()) return std::nullopt;
    // Made from the table's own text, not the caller's, which may be gone sooner.
    return SavedKeyRef(found->first, *found->second);
}

std::span<const SavedBounds::Entry> SavedBounds::entries() {
    return table().entries;
}

bool SavedBounds::allows(const Preferences& save, std::string_view key, DateTime now) {
    const Rule* rule = ruleFor(key);
    const PreferenceValue* held = save.findRow(key);
    // A missing row passes even for an undeclared key; a row that is there without a rule does
    // not.
    if (!rule || !held) return held == nullptr;
    switch (rule->kind) {
    case Kind::Count: {
        const auto* number = std::get_if<int>(held);
        return number && isAllowed(*rule, *number);
    }
    case Kind::Real: {
        const auto* real = std::get_if<double>(held);
        // No conversion here, unlike in `apply`: an integer fails, and so does NaN, which no
        // comparison admits.
        return real && *real >= rule->least && *real <= rule->most;
    }
    case Kind::Text: {
        const auto* text = std::get_if<std::string>(held);
        return text && (!rule->holds || rule->holds(*text));
    }
    case Kind::Date: {
        const auto* text = std::get_if<std::string>(held);
        const auto date = text ? DateTime::parse(*text) : std::nullopt;
        return date && *date <= latestFor(save, rule->latest, now);
    }
    }
    return false;
}

void SavedBounds::apply(Preferences& save, DateTime now) {
    // The day of the challenges comes before its end, and the end of unlimited lives before the
    // exit that it is counted from.
    const auto& entries = table().entries;
    std::vector<const Entry*> order;
    order.reserve(entries.size());
    for (const Entry& entry : entries) order.push_back(&entry);
    // Stable, because the order among dates matters too: the end of unlimited lives must be
    // bounded while the exit still holds its saved value, so it has to be declared first.
    std::ranges::stable_partition(
        order, [](const Entry* entry) { return entry->rule->kind != Kind::Date; });
    for (const Entry* entry : order) bound(save, *entry, now);

    // Comes last, so that the ties are drawn between entries already within their own bounds.
    SavedTies::apply(save);
}

} // namespace skillet
