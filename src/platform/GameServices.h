/// The player's records: one leaderboard of winning times for each level, and the achievements.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace skillet {

class GameServices {
public:
    enum class Page { Leaderboards, Achievements };

    virtual ~GameServices() = default;

    /// `done` is told whether it worked, before this returns.
    virtual void signIn(const std::function<void(bool success)>& done = {}) = 0;
    /// A leaderboard's number is its level's global one. The score is the winning time in
    /// hundredths of a second, so the lowest is the best.
    virtual void submitScore(int leaderboard, std::int64_t score) = 0;
    virtual void showLeaderboards() = 0;
    virtual void showAchievements() = 0;

    // The game draws the two pages from these.
    /// The page that was last asked for, once.
    virtual std::optional<Page> takeRequestedPage() = 0;
    /// By leaderboard.
    virtual const std::map<int, std::int64_t>& bestScores() const = 0;
};

} // namespace skillet
