/// A short way through the game, from a first launch past some screens. tours.txt lists the tours
/// and explains their steps.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace skillet {

class Simulation;

struct Tour {
    std::string name;
    std::vector<std::string> steps;

    static std::vector<Tour> readAll();

    /// Calls `atScreen` with the name of each picture. Throws at a step that fails.
    void play(Simulation& game, const std::function<void(const std::string&)>& atScreen) const;
};

} // namespace skillet
