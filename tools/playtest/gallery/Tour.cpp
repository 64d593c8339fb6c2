/*
 * Reads tours from a text file and plays them step by step on a simulated game. `Tour::play`
 * splits each step into a command and its argument, handles the two picture commands itself and
 * passes the rest to `take`. That looks in `ownSteps` first and otherwise gives the whole step to
 * the `Driver`. Steps signal failure by throwing, and `play` adds the step's text to the message
 * before passing it on.
 */
#include "playtest/gallery/Tour.h"

#include "autoplayer/Autoplayer.h"
#include "core/SharedPreferences.h"
#include "drive/Driver.h"
#include "engine/content/Picture.h"
#include "engine/content/Template.h"
#include "harness/Progress.h"
#include "level/MainGameController.h"
#include "level/TargetHandler.h"
#include "services/promotion/AdInfo.h"
#include "services/promotion/CustomAdPopup.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>

namespace skillet {
namespace {

constexpr float patienceSeconds = 900;

// Expects three numbers separated by spaces. Fewer make `at` throw, and any further words are
// ignored.
LevelChoice levelOf(std::string_view text) {
    const auto words = splitWords(text);
    return {parse<int>(words.at(0)), parse<int>(words.at(1)), parse<int>(words.at(2))};
}

SceneObject& objectAt(std::string_view path) {
    const Ref<SceneObject> object = Scene::find(path);
    if (!object) throw ValueError("there is no such object");
    return *object;
}

// The flags are set after `writeProgress`, so they hold even if it stores the same keys.
void reach(Simulation& game, std::string_view level) {
    game.run(1);
    writeProgress(levelOf(level));
    prefs().setFlag(SharedPreferences::FromMainMenu);
    prefs().setFlag(SharedPreferences::CanShowChallengeTut, false);
    prefs().setFlag(SharedPreferences::CanReciveDailyReward, false);
    prefs().setInt(SharedPreferences::newday, 0);
}

void cook(Simulation& game, std::string_view seconds) {
    Autoplayer player(game, Skill::named("slow"));
    // Stops at whichever comes first, the end of the level or the given number of seconds on the
    // game's clock.
    const float end = Time::realNow() + parse<float>(seconds);
    while (!player.isOver() && Time::realNow() < end) player.step();
}

void await(Simulation& game, std::string_view path) {
    // Returns as soon as the object is seen, so the long patience costs time only when it never
    // appears.
    if (!game.runUntil([&] { return game.see(path).has_value(); }, patienceSeconds))
        throw ValueError("it never came");
}

void finish(Simulation& /*game*/, std::string_view result) {
    // For "won" the totals are set to exactly what the target asks, before the level is marked as
    // finished. Any other word ends the level with the totals as they stand.
    if (result == "won") {
        MainGameController::totalMoneyMade = MainGameController::moneyMade = TargetHandler::coins;
        prefs().setInt(SharedPreferences::SoldDishes, TargetHandler::dishes);
        prefs().setInt(SharedPreferences::LikesFromCustomers, TargetHandler::likes);
    }
    MainGameController::gameIsFinished = true;
}

/// The tours run offline, so one of the game's own pictures stands in for a download.
void promote(Simulation& /*game*/, std::string_view picture) {
    CustomAdInfo ad;
    ad.isFramed = true;
    objectAt("Promotion")
        .get<CustomAdPopup>()
        ->SetAdPopup(ad, std::make_shared<Picture>(Picture::load(content(), std::string(picture))));
}

struct Step {
    std::string_view name;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*run)(Simulation& game, std::string_view argument);
};

constexpr Step ownSteps[] = {
    {"reach", reach},
    {"cook", cook},
    {"await", await},
    {"finish", finish},
    {"promote", promote},
    {"complete", [](Simulation&, std::string_view level) { writeReplayProgress(levelOf(level)); }},
    {"start", [](Simulation& game, std::string_view level) { startLevel(game, levelOf(level)); }},
    {"scene", [](Simulation& game, std::string_view name) { game.openScene(name); }},
    {"wait", [](Simulation& game, std::string_view seconds) { game.run(parse<float>(seconds)); }},
    {"show", [](Simulation&, std::string_view path) { objectAt(path).setActive(true); }},
    {"make",
     [](Simulation&, std::string_view path) { Scene::instantiate(content().get<Template>(path)); }},
};

void take(Simulation& game, std::string_view step, std::string_view command,
          std::string_view argument) {
    // A command in the table hides one of the same name in the `Driver`.
    if (const auto* own = std::ranges::find(ownSteps, command, &Step::name);
        own != std::end(ownSteps))
        return own->run(game, argument);
    // The `Driver` reports an error in its answer instead of throwing, so the answer is turned
    // into an exception here to stop the tour.
    if (const std::string answer = Driver(game).answer(step); answer.starts_with("{\"error\""))
        throw ValueError(answer);
}

} // namespace

std::vector<Tour> Tour::readAll() {
    // The content folder beside the program is a link into the sources.
    const std::string path = defaultContentFolder() + "/../tools/playtest/gallery/tours.txt";
    std::ifstream file(path);
    if (!file) throw ValueError("cannot read " + path);
    std::vector<Tour> tours;
    for (std::string line; std::getline(file, line);) {
        if (trim(line).empty() || line.starts_with('#')) continue;
        // A line without a leading space names a new tour, and indented lines add steps to the
        // latest one. "shop" followed by " wait 2; picture open" gives the tour "shop" two steps.
        if (!line.starts_with(' ') || tours.empty()) {
            tours.push_back({line, {}});
            continue;
        }
        for (const std::string_view step : splitList(line, ';'))
            tours.back().steps.emplace_back(step);
    }
    return tours;
}

void Tour::play(Simulation& game, const std::function<void(const std::string&)>& atScreen) const {
    constexpr float settleSeconds = 0.9f;
    for (const std::string_view step : steps) {
        const std::string_view command = splitWords(step).at(0);
        // The argument is found by the length of the command, so a step must not begin with a
        // space.
        const std::string_view argument = trim(step.substr(command.size()));
        try {
            // "picture" lets the screen settle first, while "snap" takes it in the middle of
            // whatever is moving. In the tour "shop", "picture open" is handed on as "shop-open".
            if (command == "picture") game.run(settleSeconds);
            if (command == "picture" || command == "snap")
                atScreen(fmt::format("{}-{}", name, argument));
            else
                take(game, step, command, argument);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("\"{}\": {}", step, error.what()));
        }
    }
    // Faults that the game recorded without throwing fail the tour as well, but they are looked at
    // only after the last step, and only the first is reported.
    if (const auto faults = game.faults(); !faults.empty())
        throw std::runtime_error(faults.front());
}

} // namespace skillet
