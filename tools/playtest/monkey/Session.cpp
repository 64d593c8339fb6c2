#include "playtest/monkey/Session.h"

#include "engine/Services.h"
#include "engine/input/PointerTarget.h"
#include "playtest/monkey/Stages.h"

#include <fmt/core.h>

namespace skillet {
namespace {

constexpr std::array<Vec2, 3> screens{{{1334, 750}, {1024, 768}, {1600, 720}}};

} // namespace

Session::Session(const std::string& contentFolder, int seed, Witness witness)
    : dice(seed), game({.content = contentFolder,
                        .seed = dice.next(),
                        .size = screens.at(seed % screens.size())}),
      witness_(std::move(witness)) {
    const std::string stage = writeStage(seed, dice);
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
        earlierFrames_ += Time::frameNumber();
        if (!crash) return game.relaunch(secondsLater);
        game.crashAndRelaunch(secondsLater);
        watchman_->forgiveUnflushed();
    });
}

} // namespace skillet
