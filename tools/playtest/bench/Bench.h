/// Measures speed and memory and prints each figure beside its goal. It is a benchmark, not a timed
/// test: a missed goal is marked, and only a measurement that could not be made is a failure.
#pragma once

#include <string>

namespace skillet {

struct BenchOptions {
    /// The program that the game's start is held to, with its arguments, split at spaces.
    std::string peer = "/usr/games/supertux2 --geometry 1334x750";
};

bool runBenchmark(const std::string& content, const BenchOptions& options = {});

} // namespace skillet
