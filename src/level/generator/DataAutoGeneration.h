/// Turns the authored record of a level into the level about to be played: its targets, its limit
/// and what each customer orders. It lives on the `GameData` object and leaves its results in the
/// static members of `GameData`, where they stay until the next level is generated.
///
/// Orders come from everything the player has reached in the restaurant, also in a replay of an
/// early level. Stations that lock by level therefore ask `stationLevel`.
#pragma once

#include "engine/Engine.h"
#include "level/generator/ReachedItems.h"

namespace skillet {

struct StarData;

class DataAutoGeneration : public Component {
public:
    static inline Ref<DataAutoGeneration>& instance = perRun<Ref<DataAutoGeneration>>();
    /// Seconds between arrivals in the generated level.
    static inline float& customerDelay = perRun(0.f);

    /// The highest open level of the restaurant with that number, but 1 while only the first is
    /// open.
    static int reachedLevel(int restaurant);
    /// The level by which its stations unlock: the greater of the played and the reached one.
    static int stationLevel(int restaurant);

    /// Generates level `NewLevelPopup::resLevel` of restaurant `resNumber`. Throws `ContentError`,
    /// naming the level, for a record that cannot be played.
    void GetDataBtnPressed();
    void SelectRestaurant(int restaurant) { resNumber = restaurant; }
    void ResetValues();
    void GiveMeMyTarget();

    int resNumber = 6;
    int selectedLevel = 0;
    /// The tier that was generated, 0 to 2.
    int whichStar = 0;

private:
    void onCreate() override;

    void announce(const StarData& tier);

    ReachedItems reached;
};

} // namespace skillet
