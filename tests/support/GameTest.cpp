#include "support/GameTest.h"

namespace skillet {

Simulation& GameTest::launch(Simulation::Options options) {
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
