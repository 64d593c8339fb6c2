/*
 * Starts the game from the save of its seed and passes each action through act, which calls the
 * witness, the action and the watchman in that order. The restarts are actions too: they carry the
 * frame count over to the next launch and tell the watchman which losses of progress to accept.
 */
#include "playtest/monkey/Session.h"

#include "core/SavedBounds.h"
#include "engine/Services.h"
#include "engine/input/PointerTarget.h"
#include "playtest/monkey/Stages.h"

#include <fmt/core.h>

#include <algorithm>

namespace skillet {
namespace {

constexpr std::array<Vec2, 3> screens{{{1334, 750}, {1024, 768}, {1600, 720}}};

} // namespace

// The game's seed is rolled in the initializer list, so `dice` must stay declared before `game` in
// the class.
Session::Session(const std::string& contentFolder, int seed, Witness witness)
    : dice(seed), game({.content = contentFolder,
                        .seed = dice.next(),
                        .size = screens.at(seed % screens.size())}),
      witness_(std::move(witness)) {
    const std::string stage = writeStage(seed, dice);
    // The stage has to be flushed, because the crash that follows drops what is not. The watchman
    // comes after the relaunch, as it takes its first values from the save.
    prefs().flush();
    game.crashAndRelaunch();
    watchman_.emplace(game);
    act("start from " + stage, [] {});
}

float Session::seconds() const {
    return static_cast<float>(earlierFrames_ + Time::frameNumber()) / Simulation::framesPerSecond;
}

std::vector<Sighting> Session::tappable() const {
    std::vector<Sighting> seen = lookAtScreen(
        [](const SceneObject& object) { return object.get<PointerTarget>() != nullptr; });
    std::erase_if(seen, [this](const Sighting& one) {
        return !one.tappable || (keepsToStations && isInTopBar(one));
    });
    return seen;
}

bool Session::isInTopBar(const Sighting& seen) {
    return seen.object->path().starts_with("Canvas/TopBar/");
}

void Session::act(const std::string& description, const std::function<void()>& action) {
    witness_(game, seconds(), description);
    action();
    watchman_->check();
}

void Session::restart(bool crash, int secondsLater) {
    act(fmt::format("{} and start {} s later", crash ? "crash" : "quit", secondsLater), [&] {
        // Added before the relaunch, after which the frame number no longer includes this launch.
        earlierFrames_ += Time::frameNumber();
        watchman_->launched();
        if (!crash) return game.relaunch(secondsLater);
        game.crashAndRelaunch(secondsLater);
        watchman_->forgiveUnflushed();
    });
}

void Session::restartEdited(const PreferenceEntries& edits,
                            const std::vector<std::string>& retyped) {
    std::vector<std::string> changed;
    std::string described;
    for (const auto& [key, value] : edits) {
        // Retyped entries are left out, so the watchman forgives no change in them.
        if (std::ranges::find(retyped, key) == retyped.end()) changed.push_back(key);
        const auto* text = std::get_if<std::string>(&value);
        const auto* number = std::get_if<int>(&value);
        described += text     ? fmt::format(" {}=\"{}\"", key, *text)
                     : number ? fmt::format(" {}={}", key, *number)
                              : fmt::format(" {}={} (a real)", key, std::get<double>(value));
    }
    act("edit the save:" + described, [&] {
        std::vector<std::pair<std::string, int>> numbers;
        numbers.reserve(retyped.size());
        // Read while the save still holds the numbers as the game left them.
        for (const std::string& key : retyped)
            numbers.emplace_back(key, prefs().getInt(*SavedBounds::keyNamed(key)));
        earlierFrames_ += Time::frameNumber();
        game.relaunchEdited(edits);
        watchman_->launched();
        for (const auto& [key, number] : numbers) {
            // A missing row gives null here and fails too. Coins of 900 written as the text " 900
            // " must be the int 900 again after the start.
            const auto* held = std::get_if<int>(prefs().findRow(key));
            if (!held || *held != number)
                throw std::runtime_error(
                    fmt::format("{} was {}, but the start did not read it as that", key, number));
        }
        watchman_->forgiveEdited(changed);
    });
}

} // namespace skillet
