/// What an entry of the save may hold: its type, its bounds and what it falls back to. Every key
/// is declared with its rule (see SharedPreferences.h), and each launch brings every entry within
/// it (see SavedBounds.h).
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string_view>

namespace skillet {

struct SavedRule {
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

/// The ways to write a rule.
struct SavedRuleMakers {
    static constexpr SavedRule count(double least, double top, double fallback = 0) {
        return {.kind = SavedRule::Kind::Count, .least = least, .most = top, .fallback = fallback};
    }
    /// Readers differ on what a missing one means, so one that is no number goes.
    static constexpr SavedRule countOrMissing(double least, double top) {
        return {.kind = SavedRule::Kind::Count,
                .least = least,
                .most = top,
                .fallback = std::numeric_limits<double>::quiet_NaN()};
    }
    /// -1 when the kind is not offered, else within what the day may draw for it.
    static constexpr SavedRule needed(double least, double top) {
        return {.kind = SavedRule::Kind::Count,
                .least = least,
                .most = top,
                .alsoNone = -1,
                .fallback = -1};
    }
    static constexpr SavedRule real(double least, double top) {
        return {.kind = SavedRule::Kind::Real, .least = least, .most = top};
    }
    static constexpr SavedRule text(bool (*holds)(std::string_view)) {
        return {.kind = SavedRule::Kind::Text, .holds = holds};
    }
    static constexpr SavedRule date(SavedRule::Latest latest) {
        return {.kind = SavedRule::Kind::Date, .latest = latest};
    }

    // The alphabets of the texts.
    static bool isFlag(std::string_view text);
    static bool isYesOrNo(std::string_view text);
    static bool isRewardType(std::string_view text);
    static bool isAchievementState(std::string_view text);
    /// One digit for each of the last five customer models, or "a" where none came yet.
    static bool isRecentCustomers(std::string_view text);
    /// Names in `Booster`, joined by ",".
    static bool isBoosterList(std::string_view text);
    /// Gems, coins, boosters, their kind and hours, or nothing.
    static bool isSavedReward(std::string_view text);
};

/// The rules that many keys share.
struct SavedRules : SavedRuleMakers {
    static constexpr int most = std::numeric_limits<int>::max();

    static constexpr SavedRule flag = text(isFlag);
    static constexpr SavedRule yesOrNo = text(isYesOrNo);
    static constexpr SavedRule anyText = text(nullptr);
    static constexpr SavedRule anyCount = count(0, most);
    /// 1 once a thing was done or shown.
    static constexpr SavedRule once = count(0, 1);
    static constexpr SavedRule seen = date(SavedRule::Latest::Now);
    static constexpr SavedRule tomorrow = date(SavedRule::Latest::ADayAhead);
};

} // namespace skillet
