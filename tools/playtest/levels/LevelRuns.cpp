/*
 * Jobs play in parallel, each in a Simulation of its own, so a report comes back as JSON text and
 * is parsed into the run with the same index. The kitchens are loaded before the jobs start.
 * Grouping by tier compares neighbours alone, so callers keep the runs of one tier together.
 */
#include "playtest/levels/LevelRuns.h"

#include "core/GameData.h"
#include "harness/Simulation.h"
#include "playtest/Parallel.h"

#include <nlohmann/json.hpp>

namespace skillet {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LevelReport, result, seconds, taps, target, reached, coins,
                                   limitUsed, lowestPatience, keptCondition, problems)

namespace {

LevelReport play(const std::string& contentFolder, const LevelRun& run) {
    const auto& [restaurant, level, tier] = run.choice;
    // Levels of one seed must not all draw the same numbers.
    const auto seed =
        ((static_cast<std::uint64_t>(run.seed) * 10 + restaurant) * 100 + level) * 10 + tier;
    // Seed 3 at restaurant 6, level 4, tier 2 grows from 36 to 3604 to 36042. The parts stay apart
    // while restaurant and tier are below 10 and level is below 100.
    Simulation game({.content = contentFolder, .seed = seed});
    if (run.asReplay)
        writeReplayProgress(run.choice);
    else
        writeProgress(run.choice);
    // Comes after the progress is written, which would otherwise put the upgrades back, and before
    // the level starts.
    if (run.withoutUpgrades) removeUpgrades(restaurant);
    startLevel(game, run.choice);
    LevelReport report = Autoplayer(game, run.skill).play();
    std::ranges::copy(game.faults(), std::back_inserter(report.problems));
    return report;
}

/// The jobs then share what the kitchens load, instead of each reading it again.
void preloadKitchens(const std::string& contentFolder) {
    Simulation game({.content = contentFolder});
    for (const int restaurant : GameData::restaurantUnlockOrder) enterLevel(game, {restaurant});
}

} // namespace

std::string LevelRun::name() const {
    return fmt::format("{}{}{}, seed {}, restaurant {} level {} tier {}", skill.name,
                       withoutUpgrades ? " without upgrades" : "", asReplay ? " replaying" : "",
                       seed, choice.restaurant, choice.level, choice.tier);
}

std::vector<std::span<const LevelRun>> splitByTier(std::span<const LevelRun> runs) {
    std::vector<std::span<const LevelRun>> tiers;
    for (auto first = runs.begin(); first != runs.end();) {
        const auto next = std::find_if(
            first, runs.end(), [&](const LevelRun& run) { return run.choice != first->choice; });
        // The exchange hands over the old start and moves `first` on, which ends the loop. Tiers A
        // A B A give three groups. The spans point into the caller's runs, which must stay in
        // place while they are used.
        tiers.emplace_back(std::exchange(first, next), next);
    }
    return tiers;
}

float meanMargin(std::span<const LevelRun> runs) {
    float sum = 0;
    for (const LevelRun& run : runs) sum += run.report.margin();
    // Needs at least one run, or this divides zero by zero. A group from splitByTier has one.
    return sum / static_cast<float>(runs.size());
}

void playRuns(const std::string& contentFolder, std::vector<LevelRun>& runs) {
    preloadKitchens(contentFolder);
    const auto results = runInParallel("levels", static_cast<int>(runs.size()), [&](int job) {
        return nlohmann::json(play(contentFolder, runs.at(job))).dump();
    });
    for (std::size_t job = 0; job < runs.size(); ++job) {
        LevelReport& report = runs[job].report;
        // A failed job left no report to parse. Its failure text becomes the one problem, and
        // Stuck makes findFailures count the run as well.
        if (results[job].failure.empty())
            report = nlohmann::json::parse(results[job].output);
        else
            report = {.result = LevelReport::Result::Stuck, .problems = {results[job].failure}};
    }
}

} // namespace skillet
