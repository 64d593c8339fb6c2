#include "playtest/levels/LevelsPlaytest.h"

#include "core/GameData.h"
#include "playtest/levels/LevelRuns.h"

#include <fmt/os.h>

namespace skillet {
namespace {

std::vector<LevelRun> chooseRuns(const LevelsOptions& options) {
    std::vector<LevelRun> runs;
    for (int global = 0; global < GameData::totalLevels; ++global) {
        const int restaurant =
            GameData::restaurantUnlockOrder.at(GameData::positionOfGlobalLevel(global));
        const int level = GameData::levelInRestaurant(global);
        if (options.restaurant.value_or(restaurant) != restaurant ||
            options.level.value_or(level) != level)
            continue;
        for (int tier = 0; tier < Levels::tiers; ++tier) {
            if (options.tier.value_or(tier) != tier) continue;
            for (int seed = options.firstSeed; seed < options.firstSeed + options.seeds; ++seed) {
                runs.push_back({{restaurant, level, tier},
                                seed,
                                Skill::named(options.player),
                                options.withoutUpgrades,
                                options.asReplay});
            }
        }
    }
    if (runs.empty()) throw ValueError("there is no such level");
    return runs;
}

void writeTable(const std::string& file, const std::vector<LevelRun>& runs) {
    auto table = fmt::output_file(file);
    table.print("restaurant\tlevel\ttier\tseed\tresult\tcondition\ttarget\treached\tcoins\tseconds"
                "\ttaps\tpatience\n");
    for (const LevelRun& run : runs) {
        const LevelReport& report = run.report;
        table.print("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{:.1f}\t{}\t{:.2f}\n",
                    run.choice.restaurant, run.choice.level, run.choice.tier, run.seed,
                    report.resultName(), report.keptCondition ? "kept" : "broken", report.target,
                    report.reached, report.coins, report.seconds, report.taps,
                    report.lowestPatience);
    }
}

} // namespace

bool playLevels(const std::string& contentFolder, const LevelsOptions& options) {
    std::vector<LevelRun> runs = chooseRuns(options);
    playRuns(contentFolder, runs);
    if (!options.table.empty()) writeTable(options.table, runs);
    int problems = 0;
    for (const LevelRun& run : runs) {
        for (const std::string& problem : run.report.problems)
            fmt::print("{}: {}\n", run.name(), problem);
        problems += static_cast<int>(run.report.problems.size());
    }
    fmt::print("levels: {} runs, {} problems\n", runs.size(), problems);
    return problems == 0;
}

} // namespace skillet
