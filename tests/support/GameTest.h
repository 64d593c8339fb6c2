/// The fixture for tests that play the shipped game. Any fault of a component fails the test.
#pragma once

#include "core/SavedKey.h"
#include "engine/Engine.h"
#include "harness/Simulation.h"

#include <gtest/gtest.h>

namespace skillet {

class GameTest : public ::testing::Test {
protected:
    /// Starts the game on its title, ending any game that this test started before.
    Simulation& launch(Simulation::Options options = {});
    void TearDown() override;
    /// The declared key of that text. A test that names a key that the game does not declare
    /// fails, as the game could not read or write it.
    static SavedKeyRef keyNamed(std::string_view text);
    /// Writes each entry to the running game's save by the text of its key.
    static void plant(const PreferenceEntries& entries);

    std::unique_ptr<Simulation> game;
};

} // namespace skillet
