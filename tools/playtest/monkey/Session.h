/// One seed of the monkey playtest: the game, the dice, and the watchman who looks at the game
/// after every action.
#pragma once

#include "engine/RandomSource.h"
#include "harness/Simulation.h"
#include "playtest/monkey/Watchman.h"

namespace skillet {

class Session {
public:
    /// Told of each action before it happens, with the seconds played so far.
    using Witness = std::function<void(Simulation&, float seconds, const std::string& action)>;

    Session(const std::string& contentFolder, int seed, Witness witness);

    /// Runs `action`, which may take any number of frames, and then the checks.
    void act(const std::string& description, const std::function<void()>& action);
    /// Closes the game, with or without warning it, and starts it again that much later.
    void restart(bool crash, int secondsLater);
    /// Quits, changes these entries as another program might, and starts the game again. The
    /// entries in `retyped` hold the same number as before in another type, so the game must
    /// read them as it left them.
    void restartEdited(const PreferenceEntries& edits, const std::vector<std::string>& retyped);

    /// In the foreground, over all launches.
    float seconds() const;
    std::vector<Sighting> tappable() const;
    static bool isInTopBar(const Sighting& seen);
    template <class List> const auto& pick(const List& list) {
        return list[dice.next() % std::size(list)];
    }
    bool oneIn(int chances) { return dice.range(0, chances) == 0; }

    /// While set, the top bar does not count as tappable, so that the monkey stays in a kitchen.
    bool keepsToStations = false;
    RandomSource dice;
    Simulation game;

private:
    Witness witness_;
    std::optional<Watchman> watchman_;
    std::int64_t earlierFrames_ = 0;
};

} // namespace skillet
