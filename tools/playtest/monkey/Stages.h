/// The saves that the monkey starts from: every stage of the game, with every kind of purse.
#pragma once

#include <string>

namespace skillet {

class RandomSource;

/// Writes the save that goes with the seed into the running game, and describes it. Seeds that
/// follow each other go through the stages in turn.
std::string writeStage(int seed, RandomSource& dice);

} // namespace skillet
