#include "support/GameTest.h"

#include "core/SavedBounds.h"

#include <set>

namespace skillet {
namespace {

/// The keys of the save that the game read or wrote since the last check.
std::set<std::string, std::less<>>& touchedKeys() {
    static std::set<std::string, std::less<>> keys;
    return keys;
}

std::set<std::string, std::less<>>& madeUpKeys() {
    static std::set<std::string, std::less<>> keys;
    return keys;
}

} // namespace

void GameTest::madeUp(std::string key) {
    madeUpKeys().insert(std::move(key));
}

Simulation& GameTest::launch(Simulation::Options options) {
    GameTest::TearDown();
    // Every entry that the game touches must have its bounds, or a save could hold anything there.
    Preferences::watchKeys([](std::string_view key) {
        if (!touchedKeys().contains(key)) touchedKeys().emplace(key);
    });
    game = std::make_unique<Simulation>(std::move(options));
    return *game;
}

void GameTest::TearDown() {
    if (!game) return;
    for (const std::string& fault : game->faults()) ADD_FAILURE() << fault;
    game.reset();
    Preferences::watchKeys(nullptr);
    for (const std::string& key : touchedKeys()) {
        if (!SavedBounds::ruleFor(key) && !madeUpKeys().contains(key))
            ADD_FAILURE() << "The game touched " << key << ", which has no bounds";
    }
    touchedKeys().clear();
}

} // namespace skillet
