/*
 * The options are turned into a list of runs, which are played, written out, summed up and judged
 * in that order. The list follows the order of the game with the seeds innermost, and the grouping
 * by tier in the later steps depends on this. Playing fills in the reports in place, so nothing
 * may read them before playRuns returns. The verdict becomes the result of the whole playtest.
 */
#include "playtest/levels/LevelsPlaytest.h"

#include "core/GameData.h"
#include "harness/Simulation.h"
#include "playtest/levels/MarginChart.h"
#include "playtest/levels/Verdict.h"

#include <fmt/os.h>

#include <algorithm>

namespace skillet {
namespace {

std::vector<LevelRun> chooseRuns(const LevelsOptions& options) {
    std::vector<LevelRun> runs;
    for (int global = 0; global < GameData::totalLevels; ++global) {
        const int restaurant =
            GameData::restaurantUnlockOrder.at(GameData::positionOfGlobalLevel(global));
        const int level = GameData::levelInRestaurant(global);
        // An option left out takes the value it is compared with, so it lets everything pass.
        if (options.restaurant.value_or(restaurant) != restaurant ||
            options.level.value_or(level) != level)
            continue;
        for (int tier = 0; tier < Levels::tiers; ++tier) {
            if (options.tier.value_or(tier) != tier) continue;
            // A first seed of 5 with 3 seeds plays 5, 6 and 7. This loop must stay the innermost,
            // or the plays of a tier would no longer be neighbours for splitByTier.
            for (int seed = options.firstSeed; seed < options.firstSeed + options.seeds; ++seed) {
                // The values are matched to the fields of LevelRun by position, so a field added
                // there in the middle must be added here too. The report keeps its defaults until
                // the run is played.
                runs.push_back({{restaurant, level, tier},
                                seed,
                                Skill::named(options.player),
                                options.withoutUpgrades,
                                options.asReplay});
            }
        }
    }
    // Later steps take the first run without asking whether there is one, so an empty list must
    // stop here.
    if (runs.empty()) throw ValueError("there is no such level");
    return runs;
}

void writeTable(const std::string& file, const std::vector<LevelRun>& runs) {
    auto table = fmt::output_file(file);
    table.print("restaurant\tlevel\ttier\tseed\tresult\tcondition\ttarget\treached\tcoins\tseconds"
                "\ttaps\tpatience\tmargin\n");
    for (const LevelRun& run : runs) {
        const LevelReport& report = run.report;
        // The values follow the order of the header above. The margin is a fraction here and a
        // percentage in the summary: 0.25 in the table is 25% there.
        table.print("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{:.1f}\t{}\t{:.2f}\t{:.2f}\n",
                    run.choice.restaurant, run.choice.level, run.choice.tier, run.seed,
                    report.resultName(), report.keptCondition ? "kept" : "broken", report.target,
                    report.reached, report.coins, report.seconds, report.taps,
                    report.lowestPatience, report.margin());
    }
}

void printSummary(const std::vector<LevelRun>& runs) {
    fmt::print("{:<18} {:>4} {:>6} {:>5} {:>15} {:>12} {:>9}\n", "", "tier", "plays", "won",
               "lowest margin", "mean margin", "seconds");
    for (const int restaurant : GameData::restaurantUnlockOrder) {
        for (int tier = 0; tier < Levels::tiers; ++tier) {
            std::vector<LevelRun> group;
            std::ranges::copy_if(runs, std::back_inserter(group), [&](const LevelRun& run) {
                return run.choice.restaurant == restaurant && run.choice.tier == tier;
            });
            // Options can leave a restaurant or tier without plays. The minimum, the mean and the
            // share won below all need at least one.
            if (group.empty()) continue;
            const auto margin = [](const LevelRun& run) { return run.report.margin(); };
            const auto [shortest, longest] = std::ranges::minmax(
                group, {}, [](const LevelRun& run) { return run.report.seconds; });
            // Whole-number division rounds the share won down: 2 of 3 shows as 66%, and 199 of 200
            // as 99%, so 100% means that every play was a clean win. The last column runs from the
            // shortest play to the longest.
            fmt::print("{:<18} {:>4} {:>6} {:>4}% {:>14.0f}% {:>11.0f}% {:>5.0f}-{:.0f}\n",
                       GameData::restaurant(restaurant).restaurantName, tier, group.size(),
                       100 * std::ranges::count_if(group, &LevelRun::isCleanWin) /
                           std::ssize(group),
                       100 * margin(std::ranges::min(group, {}, margin)), 100 * meanMargin(group),
                       shortest.report.seconds, longest.report.seconds);
        }
    }
}

} // namespace

bool playLevels(const std::string& contentFolder, const LevelsOptions& options) {
    std::vector<LevelRun> runs = chooseRuns(options);
    playRuns(contentFolder, runs);
    if (!options.table.empty()) writeTable(options.table, runs);

    // The tables are read through a running game.
    const Simulation game({.content = contentFolder});
    // The SVG goes in as an argument, not as the format, so that braces in it would be written as
    // they are.
    if (!options.chart.empty()) fmt::output_file(options.chart).print("{}", drawMarginChart(runs));
    printSummary(runs);
    const std::vector<std::string> failures = findFailures(runs);
    for (const std::string& failure : failures) fmt::print("{}\n", failure);
    fmt::print("levels: {} plays, {} failures\n", runs.size(), failures.size());
    return failures.empty();
}

} // namespace skillet
