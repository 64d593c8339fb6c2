/// The commands of skilletmoor-drive: one line in, one line of JSON out.
#pragma once

#include "harness/Simulation.h"

namespace skillet {

class Driver {
public:
    explicit Driver(Simulation& game) : game_(game) {}

    /// A bad command is answered with an error. Only broken content is thrown.
    std::string answer(std::string_view line);
    bool hasQuit() const { return hasQuit_; }

private:
    Simulation& game_;
    bool hasQuit_ = false;
};

} // namespace skillet
