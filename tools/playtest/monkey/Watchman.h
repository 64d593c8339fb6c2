/// What must hold however the game is played. Each check throws `std::runtime_error`, saying what
/// does not.
#pragma once

#include "engine/scene/Ref.h"

#include <memory>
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
    /// Takes what the start made of entries that were written outside the game as their own.
    void forgiveEdited(const std::vector<std::string>& keys);
    /// The game has just started again.
    void launched() { hasJustLaunched_ = true; }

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
    /// Every entry that the game touches has its row in the bounds table, and holds what it allows.
    /// A clock put back during a run takes dates past what the start allows, so they are held to
    /// it just after a start.
    void checkBounds();
    /// What is wrong with the open popups, or with what lies behind them; else empty.
    std::string disorder() const;

    Simulation& game_;
    /// The entries that may only go up.
    std::vector<Achieved> achieved_;
    std::vector<LevelEntries> levels_;
    int lives_ = 0;
    bool hasJustLaunched_ = true;
    /// The level that has cost a life, while it lasts.
    Ref<MainGameController> paidLevel_;
};

} // namespace skillet
