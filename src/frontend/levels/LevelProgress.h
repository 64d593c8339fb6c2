/// What the saved game says about levels and their keys.
#pragma once

namespace skillet::LevelProgress {

/// A level's state is one of these, or else the number of its wins.
constexpr int locked = -1;
constexpr int open = 0;
constexpr int maxStars = 3;

/// `level` counts from 0 within the restaurant of that number.
int state(int restaurant, int level, int missing = locked);
void setState(int restaurant, int level, int state);
bool hasKey(int globalLevel);
/// The number of the latest unlocked restaurant.
int latestRestaurant();
/// Locks everything but the very first level, and notes that this has been done.
void lockAllLevels();

} // namespace skillet::LevelProgress
