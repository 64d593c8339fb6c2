/// How each restaurant dresses, serves and throws away its dishes, and how many plates it lays out.
/// The rows stand side by side in PlateRules.cpp.
#pragma once

#include "core/GameData.h"
#include "core/SavedKey.h"
#include "stations/Course.h"

namespace skillet {

class ComponentRegistry;

struct PlateRules {
    enum class Trash {
        AtOnce,
        Silent,
        LateSound,
        PlateFlies,
        DishFlies, ///< the dish is an object of its own, see `ModelPlate`
    };
    enum Trait : unsigned {
        /// No serving by itself while a directed tutorial runs.
        AutoServeWaits = 1U << 0,
        /// The tap is heard only when there is a dish and somebody who might want it.
        QuietWhenIdle = 1U << 1,
        TrashesDuringTips = 1U << 2,
        /// A serve does not forget an earlier tap towards the bin.
        KeepsTrashTaps = 1U << 3,
        ReleasesBothCourses = 1U << 4,
        /// Its tips end with the first play's own last step.
        EndsFirstPlay = 1U << 5,
    };
    /// An achievement counter for served dishes: every one of the course, or only one code.
    struct Counter {
        const SavedKey* key = nullptr;
        std::string_view onlyCode{};
    };

    int restaurant;
    ByCourse<Counter> counters;
    /// Of the keys that record its finished tips.
    const NumberedKeys* tipSteps;
    Trash trash;
    unsigned traits;

    bool has(Trait trait) const { return (traits & trait) != 0; }
};

struct DressingRules {
    /// When a tap counts, besides the directed tutorial being over.
    enum class Gate { NoTip, NoTipOrFinished, NotFinished };

    struct Station {
        /// As upgrades name it: "MD1". Empty for a number that the kitchen does not use.
        std::string_view code{};
        /// The dishes that take it. The first gets the look `dressMat`, the second `duleMainMat`.
        std::array<std::string_view, 2> goesOn{};
        /// Names of resources, where the scene does not set the looks.
        std::array<std::string_view, 2> looks{};
        /// Null for a station that no level locks.
        const GameData::ByNumber* unlockLevels = nullptr;
    };

    int restaurant;
    Gate gate;
    /// An ingredient id is the station's number plus this.
    int idOffset;
    /// By `dressingID` - 1.
    std::array<Station, 6> stations;
};

struct PlateSlotRules {
    int restaurant;
    ByCourse<int> slots;
    /// Shown beyond the stored count of main plates.
    int extraMainPlates;
    /// A larger stored count shows nothing.
    int highestMainCount;
    bool logsCounts = false;
};

/// Registers every member of the families in this folder.
void registerPlateComponents(ComponentRegistry& registry);

} // namespace skillet
