/// What play can leave in the save. A save may have been edited, damaged or written by a faulty
/// build, and the game would show and keep whatever it found; so at each launch, before the first
/// scene, every entry that the game reads or writes is brought to its type and within its bounds,
/// and written back so.
///
/// Every entry has a row here. A number that the save holds as a text or a real reads as that
/// number where SQLite would take it for one; anything else that an entry cannot hold gives way to
/// its default, with a line in the log.
#pragma once

#include "core/GameData.h"
#include "core/SharedPreferences.h"

#include <cstdint>
#include <optional>
#include <span>

namespace skillet {

struct SavedBounds {
    /// The most that one reward gives of each kind: 200 gems on the seventh day of the calendar,
    /// 600 coins in the second welcome gift, 3 boosters on the calendar and in the challenges, and
    /// 3 hours of unlimited lives for a challenge.
    static constexpr int largestGems = 200;
    static constexpr int largestCoins = 600;
    static constexpr int largestBoosters = 3;
    static constexpr double largestHours = 3;
    /// The longest that unlimited lives may still run. Claims add up from the later of now and
    /// the end, and the relax corner pays again every ten minutes, so play can stack many hours: a
    /// week leaves any real stack alone.
    static constexpr std::int64_t longestUnlimitedLivesSeconds = 7 * DateTime::secondsPerDay;
    static constexpr int rewardCalendarDays = 7;
    /// The hours of each day of the challenge cycle, by day 1 to 11.
    static constexpr std::array<int, 11> challengeDayHours{24, 24, 24, 12, 24, 12,
                                                           24, 12, 24, 12, 24};
    static constexpr int achievements = 35;
    static constexpr int achievementTiers = 3;

    enum class Kind { Count, Real, Text, Date };
    /// How late a date may be, from now.
    enum class Latest {
        Now,
        ADayAhead,
        /// Within the hours of the challenge day under way.
        ChallengeDay,
        /// Counted from the later of now and "DateOfExit", so that a clock put back gains nothing.
        UnlimitedLives,
    };

    struct Rule {
        Kind kind;
        /// A count or a real lies in [least, most].
        double least = 0;
        double most = 0;
        /// A count may also be this, as "not offered", outside [least, most].
        std::optional<int> alsoNone = std::nullopt;
        /// What a count or a real becomes when the save holds something that is no number.
        double fallback = 0;
        /// A count may be only one of these, when there are any.
        std::span<const int> oneOf = {};
        /// Whether a text is one that the game writes; null takes any text.
        bool (*holds)(std::string_view) = nullptr;
        Latest latest = Latest::Now;
    };

    struct Entry {
        std::string key;
        const Rule* rule;
    };

    /// `now` is the device's local time. Then the entries that follow from others are brought to
    /// what play could have left beside them, as `SavedTies` says.
    static void apply(Preferences& save, DateTime now);
    /// Null for a key that the table lacks.
    static const Rule* ruleFor(std::string_view key);
    /// Every key that the game may read or write, each with its rule.
    static std::span<const Entry> entries();
    /// Whether the value is one that the entry may hold after `apply`: its type and within its
    /// bounds. Missing is always allowed.
    static bool allows(const Preferences& save, std::string_view key, DateTime now);
    /// The number that SQLite would make of the text, with a NUMERIC column's rules: an integer
    /// or a real, with spaces around it; anything else is none.
    static std::optional<double> numberIn(std::string_view text);
};

} // namespace skillet
