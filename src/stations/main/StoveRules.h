/// How each restaurant supplies, cooks and picks up its food. The rows stand side by side in
/// StoveRules.cpp, and a scene chooses one by the number that ends a component's name.
#pragma once

#include "core/audio/SoundsNames.h"
#include "stations/Course.h"

#include <array>

namespace skillet {

class ComponentRegistry;

struct SupplyRules {
    enum Trait : unsigned {
        IgnoresTips = 1U << 0,
        LocksEntree = 1U << 1, ///< hidden and deaf until the entree's level
        WobblesRawItem = 1U << 2,
        WobblesPlate = 1U << 3,
        CreatesItems = 1U << 4,
    };

    int restaurant;
    /// The plates that take the base, and what they are once they have it.
    PlateStage plateBefore;
    PlateStage plateAfter;
    /// Counts every item that goes on a stove.
    const SavedKey* stoveCounter;
    unsigned traits;

    bool has(Trait trait) const { return (traits & trait) != 0; }
};

struct CookRules {
    enum Trait : unsigned {
        /// Fast cook also sets the timer to the new cooking time, instead of letting it get there.
        FastCookSetsTimer = 1U << 0,
        /// Fast cook chosen over a cooking item lets its ring run out, at the new speed.
        FastCookKeepsRing = 1U << 1,
        AdvancesTips = 1U << 2,
        BurnsDuringTips = 1U << 3,
        ExplainsFirstBurn = 1U << 4,
        ShieldsDuringTips = 1U << 5,
        NoBurnWarning = 1U << 6,
        /// The lid is shut and the lamp lit only while the item cooks.
        HasLid = 1U << 7,
        /// The item steams only if its cooking ring runs, which fast cook prevents.
        SteamsWithRing = 1U << 8,
    };

    int restaurant;
    float burnSeconds;
    Sound cookingSound;
    std::optional<Sound> readySound;
    Sound burnSound;
    float fastCookSeconds;
    /// The step of the directed tutorial that a cooked item brings up.
    std::optional<int> directedStep;
    /// The strength of the item's wobble when it is cooked and when it burns.
    float punch;
    unsigned traits;

    bool has(Trait trait) const { return (traits & trait) != 0; }
};

struct PickUpRules {
    enum Trait : unsigned {
        IgnoresTips = 1U << 0,
        WobblesPlate = 1U << 1,
        DestroysItem = 1U << 2,
    };
    struct Plating {
        PlateStage before;
        PlateStage after;
        /// The ingredient ids that the item adds; 0 is none.
        std::array<int, 2> ids;
    };

    int restaurant;
    ByCourse<Plating> plating;
    unsigned traits;

    bool has(Trait trait) const { return (traits & trait) != 0; }
};

/// Registers every member of the families in this folder.
void registerStoveComponents(ComponentRegistry& registry);

} // namespace skillet
