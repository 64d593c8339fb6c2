/// What play can leave in the save. A save may have been edited, damaged or written by a faulty
/// build, and the game would show and keep whatever it found; so at each launch, before the first
/// scene, every entry that the game reads or writes is brought to its type and within its bounds,
/// and written back so.
///
/// Every key that SharedPreferences.h declares has a row here, and every key of a family each of
/// its rows. A number that the save holds as a text or a real reads as that
/// number where SQLite would take it for one; anything else that an entry cannot hold gives way to
/// its default, with a line in the log.
#pragma once

#include "core/SharedPreferences.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace skillet {

struct SavedBounds {
    /// The longest that unlimited lives may still run. Claims add up from the later of now and
    /// the end, and the relax corner pays again every ten minutes, so play can stack many hours: a
    /// week leaves any real stack alone.
    static constexpr std::int64_t longestUnlimitedLivesSeconds = 7 * DateTime::secondsPerDay;

    using Rule = SavedRule;
    using Kind = SavedRule::Kind;
    using Latest = SavedRule::Latest;

    struct Entry {
        std::string key;
        const Rule* rule;
    };

    /// `now` is the device's local time. Then the entries that follow from others are brought to
    /// what play could have left beside them, as `SavedTies` says.
    static void apply(Preferences& save, DateTime now);
    /// Null for a key that the table lacks.
    static const Rule* ruleFor(std::string_view key);
    /// The declared key of that text, for tools that name entries in words.
    static std::optional<SavedKeyRef> keyNamed(std::string_view key);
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
