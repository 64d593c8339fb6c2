/// What supplies, stoves, plates and dressings share: the two courses of a menu, the four kinds of
/// station, and the counts that all of them keep together.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class PlateTapHandler;
struct Picture;

enum class Course { Main, Entree };

/// The values of a `factoryID`. Each is also the ingredient id of what the station gives.
enum StationKind : int { MainBase = 1, EntreeBase, MainItem, EntreeItem };

constexpr bool isStoveKind(int kind) {
    return kind == MainItem || kind == EntreeItem;
}
constexpr Course courseOf(int kind) {
    return kind == MainBase || kind == MainItem ? Course::Main : Course::Entree;
}
/// The code of the undressed dish.
constexpr std::string_view letterOf(Course course) {
    return course == Course::Main ? "M" : "A";
}

/// The name by which scenes know a restaurant's member of a family: "PlateTapHandler_5".
inline std::string memberName(std::string_view family, int restaurant) {
    return std::string(family) + "_" + std::to_string(restaurant);
}

/// One value for each course.
template <class T> struct ByCourse {
    T main{};
    T entree{};

    constexpr const T& operator[](Course course) const {
        return course == Course::Main ? main : entree;
    }
};

/// How far the dish on a plate has got.
enum class PlateStage {
    Empty,
    Base,         ///< waits for its cooked item
    NeedsTopping, ///< holds its cooked item and waits for the base supply
    Ready,        ///< can be dressed, served or trashed
};

/// The plates of a course that the player owns, in the order in which they are filled.
class PlateRow {
public:
    /// They are looked up when first needed, by which time every bought plate is shown.
    const std::vector<Ref<PlateTapHandler>>& of(Course course) const;

private:
    mutable std::vector<Ref<PlateTapHandler>> plates_;
};

/// Counts taps towards throwing something away, which takes two within half a second.
class DoubleTap {
public:
    enum class Clock { Scaled, Real };

    /// True for the second tap. `owner` must be the component that holds this counter.
    bool count(Component& owner, Clock clock);
    void ClearDishTapsData() { DishTaps = 0; }

private:
    int DishTaps = 0;
};

namespace Kitchen {

/// False while a directed tutorial works the stations itself.
bool takesTaps();
/// The level by which the running restaurant's stations unlock.
int unlockLevel();

bool hasCapacity(int kind);
int maxCount(int kind);
void bookCapacity(int kind);
void releaseCapacity(int kind);
void countTrashedDish();

/// Replaces `look` by the named resource. Without a name, what content set stays.
void loadLook(const Picture*& look, std::string_view resource);
/// Does nothing for a part that this kitchen lacks.
void show(SceneObject* part, bool shown);
/// The long wobble of food that has just been put down or has changed.
void wobble(SceneObject* food);
/// The short dip with which a container answers a tap.
void dip(SceneObject* container);

} // namespace Kitchen

} // namespace skillet
