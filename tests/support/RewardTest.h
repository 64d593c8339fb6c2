/// The fixture for tests of what the map hands out.
#pragma once

#include "support/GameTest.h"

namespace skillet {

class RewardTest : public GameTest {
protected:
    /// The map of a player near the end of the first restaurant, with no popup due unless `saved`
    /// makes one so.
    void openMap(const PreferenceEntries& saved = {}, Simulation::Options options = {});
    /// Loads the map again, and lets it settle.
    void revisitMap();
    /// Opens the map's popup of that name.
    void show(std::string_view popup);
    /// Taps a button that plays a video, and watches it to its end.
    void watchVideo(std::string_view button);
    /// These two are for a video that has been asked for.
    void finishVideo();
    void skipVideo();

    static int gems();
    static int coins();
    /// Of every kind together.
    static int boosters();
    static int minutesOfUnlimitedLives();
};

} // namespace skillet
