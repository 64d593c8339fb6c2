/*
 * Keeps the lowest score of each leaderboard in memory and rewrites the whole text file when one
 * improves; the constructor reads the same lines back.
 */
#include "desktop/LocalGameServices.h"

#include "platform/DataFolder.h"

#include <fmt/core.h>

#include <sstream>

namespace skillet {
namespace {

/// One line for each leaderboard: its number and its best score.
constexpr std::string_view fileName = "best-times.txt";

} // namespace

LocalGameServices::LocalGameServices(DataFolder& files) : files_(files) {
    std::istringstream lines(files_.read(fileName).value_or(""));
    int leaderboard = 0;
    std::int64_t score = 0;
    // Reading ends at the first pair that does not parse, and the pairs before it are kept.
    while (lines >> leaderboard >> score) {
        if (score > 0) best_[leaderboard] = score;
    }
}

void LocalGameServices::signIn(const std::function<void(bool)>& done) {
    if (done) done(true);
}

void LocalGameServices::submitScore(int leaderboard, std::int64_t score) {
    const auto record = best_.find(leaderboard);
    // Lower is better: with 900 stored, 950 and 900 are dropped and 850 replaces it.
    if (score <= 0 || (record != best_.end() && record->second <= score)) return;
    best_[leaderboard] = score;

    std::string lines;
    for (const auto& [board, best] : best_) lines += fmt::format("{} {}\n", board, best);
    files_.write(fileName, lines);
}

} // namespace skillet
