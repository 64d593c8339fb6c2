/// Measures speed and memory and prints each figure beside its goal. It is a benchmark, not a timed
/// test: a missed goal is marked, and only a measurement that could not be made is a failure.
#pragma once

#include <string>

namespace skillet {

bool runBenchmark(const std::string& content);

} // namespace skillet
