/// The leaderboards of winning times. Each has the number of its global level; the last levels of
/// the game have none.
#pragma once

#include <optional>

namespace skillet {

enum class LeaderboardNames { res1L1 = 0, res8L25 = 194 };

constexpr std::optional<LeaderboardNames> leaderboardOf(int globalLevel) {
    const auto board = static_cast<LeaderboardNames>(globalLevel);
    if (board < LeaderboardNames::res1L1 || board > LeaderboardNames::res8L25) return std::nullopt;
    return board;
}

} // namespace skillet
