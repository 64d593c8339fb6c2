#include "playtest/monkey/Session.h"

#include "core/GameData.h"
#include "core/SharedPreferences.h"
#include "engine/input/PointerTarget.h"
#include "frontend/widgets/PopupOpenClose.h"
#include "level/MainGameController.h"
#include "playtest/monkey/Stages.h"

#include <algorithm>
#include <set>

namespace skillet {
namespace {

using Keys = SharedPreferences;

constexpr std::array<Vec2, 3> screens{{{1334, 750}, {1024, 768}, {1600, 720}}};
constexpr int lockedLevel = -1;
/// A popup may take this long to come or go.
constexpr float longestDisorderSeconds = 2;
/// One of these can be tapped exactly when nothing is open: in a kitchen, on the map, on the title.
constexpr std::array uncoveredButtons{"TopBar/Pause", "OptionsMenu/Menu", "Play"};

template <class... Args>
void require(bool holds, fmt::format_string<Args...> what, Args&&... args) {
    if (!holds) throw std::runtime_error(fmt::format(what, std::forward<Args>(args)...));
}

} // namespace

Session::Session(const std::string& contentFolder, int seed, Witness witness)
    : dice(seed), game({.content = contentFolder,
                        .seed = dice.next(),
                        .size = screens.at(seed % screens.size())}),
      witness_(std::move(witness)) {
    const std::string stage = writeStage(seed, dice);
    prefs().flush();
    game.crashAndRelaunch();
    listAchievements();
    act("start from " + stage, [] {});
}

void Session::listAchievements() {
    const auto add = [this](Keys::Key key) {
        achieved_.push_back({std::string(key), prefs().getInt(key, lockedLevel)});
    };
    add(Keys::Keys);
    add(Keys::HighestLevelUnlocked);
    for (int position = 0; position < GameData::restaurantPositions; ++position) {
        const Restaurant& restaurant = GameData::restaurantAt(position);
        for (int level = 0; level < GameData::LevelsInRestaurants.at(position); ++level) {
            add(Keys::levelState(restaurant.restaurantNumber, level));
            keyFlags_.push_back(Keys::keyCollected(GameData::globalLevel(position, level)));
        }
        for (const KitchenUpgradeInfo* item : restaurant.kitchenUpgrades.forSale())
            add(Keys::kitchenUpgrade(item->itemmNameInCode, position));
    }
}

float Session::seconds() const {
    return static_cast<float>(earlierFrames_ + Time::frameNumber()) / Simulation::framesPerSecond;
}

std::vector<Sighting> Session::tappable() const {
    std::vector<Sighting> seen = lookAtScreen(
        [](const SceneObject& object) { return object.get<PointerTarget>() != nullptr; });
    std::erase_if(seen, [this](const Sighting& one) {
        return !one.tappable ||
               (keepsToStations && one.object->path().starts_with("Canvas/TopBar/"));
    });
    return seen;
}

void Session::act(const std::string& description, const std::function<void()>& action) {
    witness_(game, seconds(), description);
    action();
    if (const auto faults = game.faults(); !faults.empty())
        throw std::runtime_error(faults.front());
    checkBalances();
    checkProgress();
    checkLives();
    if (!game.runUntil([this] { return disorder().empty(); }, longestDisorderSeconds))
        throw std::runtime_error(disorder());
}

void Session::restart(bool crash, int secondsLater) {
    act(fmt::format("{} and start {} s later", crash ? "crash" : "quit", secondsLater), [&] {
        earlierFrames_ += Time::frameNumber();
        if (!crash) return game.relaunch(secondsLater);
        game.crashAndRelaunch(secondsLater);
        for (auto& [key, best] : achieved_) {
            if (prefs().getInt(key, lockedLevel) < best)
                best = std::get<int>(game.flushed(key).value_or(lockedLevel));
        }
    });
}

void Session::checkBalances() const {
    const auto check = [](Keys::Key key) {
        require(prefs().getInt(key) >= 0, "{} is {}", key, prefs().getInt(key));
    };
    for (const Keys::Key key : {Keys::coinsCount, Keys::diamondsCount, Keys::Lifes}) check(key);
    for (const Keys::Key key : Keys::BoosterCount) check(key);
}

void Session::checkLives() {
    const int lives = prefs().getInt(Keys::Lifes);
    require(lives <= GameData::maxLives, "there are {} lives", lives);
    if (std::exchange(lives_, lives) > lives) {
        require(!paidLevel_, "one level cost two lives");
        paidLevel_ = MainGameController::Instance;
    }
}

void Session::checkProgress() {
    for (auto& [key, best] : achieved_) {
        const int now = prefs().getInt(key, lockedLevel);
        require(now >= best, "{} fell from {} to {}", key, best, now);
        require(now <= maxUpgradeLevel || !key.starts_with(Keys::KitchenUpgrade), "{} is {}", key,
                now);
        best = now;
    }
    const auto earned = std::ranges::count_if(
        keyFlags_, [](const std::string& flag) { return prefs().isSet(flag); });
    const int owned = prefs().getInt(Keys::Keys);
    require(earned == owned, "{} levels have given their key, but the player has {}", earned,
            owned);
}

std::string Session::disorder() const {
    const auto canTap = [this](const char* path) { return game.canTap(path); };
    std::set<std::string> open;
    for (const auto& popup : Scene::findComponents<PopupOpenClose>()) {
        if (!popup->isRunning() || popup->isClosing()) continue;
        const std::string& name = popup->object()->name;
        if (!open.insert(name).second) return name + " is open twice";
        if (Time::scale() > 0 && MainGameController::Instance && MainGameController::isInPlay())
            return "the level runs on behind " + name;
    }
    if (Time::scale() > 0 && MasterVolume::get() > 0) return {};
    if (std::ranges::none_of(uncoveredButtons, canTap)) return {};
    return Time::scale() == 0 ? "time stands still with nothing open"
                              : "the sound is off with nothing open";
}

} // namespace skillet
