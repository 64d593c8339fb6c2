/// The fixture for tests that play the shipped game. Any fault of a component fails the test.
#pragma once

#include "engine/Engine.h"
#include "harness/Simulation.h"

#include <gtest/gtest.h>

namespace skillet {

class GameTest : public ::testing::Test {
protected:
    /// Starts the game on its title, ending any game that this test started before.
    Simulation& launch(Simulation::Options options = {});
    void TearDown() override;
    /// A key that the test makes up itself, which the game never uses, and so has no bounds.
    void madeUp(std::string key);

    std::unique_ptr<Simulation> game;
};

} // namespace skillet
