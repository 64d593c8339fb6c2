/// What must hold however the game is played. Each check throws `std::runtime_error`, saying what
/// does not.
#pragma once

#include "engine/scene/Ref.h"

#include <string>
#include <vector>

namespace skillet {

class MainGameController;
class Simulation;

class Watchman {
public:
    /// Takes the save as it stands for what the player has achieved.
    explicit Watchman(Simulation& game);

    /// May run frames, to give a popup time to come or go.
    void check();
    /// After a crash, what had not been flushed may be gone.
    void forgiveUnflushed();

private:
    struct Achieved {
        std::string key;
        int best;
    };
    struct LevelEntries {
        std::string wins;
        std::string key;
    };

    void checkLives();
    void checkProgress();
    void checkKeys() const;
    /// What is wrong with the open popups, or with what lies behind them; else empty.
    std::string disorder() const;

    Simulation& game_;
    /// The entries that may only go up.
    std::vector<Achieved> achieved_;
    std::vector<LevelEntries> levels_;
    int lives_ = 0;
    /// The level that has cost a life, while it lasts.
    Ref<MainGameController> paidLevel_;
};

} // namespace skillet
