/*
 * Owns the one running simulation of a test, and turns its faults into test failures when it ends.
 */
#include "support/GameTest.h"

#include "core/SavedBounds.h"

#include <stdexcept>

namespace skillet {

SavedKeyRef GameTest::keyNamed(std::string_view text) {
    if (const auto key = SavedBounds::keyNamed(text)) return *key;
    throw std::invalid_argument("the game declares no key " + std::string(text));
}

void GameTest::plant(const PreferenceEntries& entries) {
    for (const auto& [key, value] : entries) prefs().set(keyNamed(key), value);
}

Simulation& GameTest::launch(Simulation::Options options) {
    // The qualified call skips overrides in derived fixtures. The old game is reported and
    // destroyed before the new one is built.
    GameTest::TearDown();
    game = std::make_unique<Simulation>(std::move(options));
    return *game;
}

void GameTest::TearDown() {
    if (!game) return;
    for (const std::string& fault : game->faults()) ADD_FAILURE() << fault;
    game.reset();
}

} // namespace skillet
