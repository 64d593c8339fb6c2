/// How the side cookers and the side slots of the eight restaurants differ.
#pragma once

#include "core/SharedPreferences.h"
#include "core/audio/SoundsNames.h"

namespace skillet {

struct SideCookerRules {
    enum class Touch { Start, End };
    /// The level that must have reached the restaurant's side orders before the cooker works.
    enum class Lock { None, Played, Reached };
    enum class Look {
        Child,    ///< its first child shows while it cooks
        Swap,     ///< it takes its first child's picture while it cooks
        Animated, ///< its first child shows and `anim` runs
        Lit,      ///< its sprites and its children's are on while it cooks
        StaysLit, ///< the same, from the first batch on
        Fryers,   ///< `myAnimator` shows, and a `fryerObj` for each dish
        Moulds,   ///< each dish is an object of its own
    };
    /// What happens to the slots' sprites at the start.
    enum class Slots { AsAuthored, Shown, ShownOnceOpen };

    enum Trait : unsigned {
        Plain = 0,
        TapSound = 1,
        BusyWhileCooking = 2,
        PunchesItself = 4,
        PunchesDishes = 8,
    };

    std::string_view name;
    int restaurant;
    Touch touch;
    Lock lock;
    Look look;
    Slots slots;
    Sound cooking;
    unsigned traits;
    /// Prefix of the key under which the side-order tip is marked as seen. Without one, the cooker
    /// pays no heed to tips.
    const NumberedKeys* tipSteps = nullptr;
    /// The resource that a ready slot shows, unless content names one.
    std::string_view readySide{};
    /// Goes up with each batch.
    const SavedKey* counter = nullptr;
    /// For a restaurant whose upgrades give no time.
    float ownSeconds = 0;

    constexpr bool has(Trait trait) const { return (traits & trait) != 0; }
};

struct SideSlotRules {
    enum class Emptied { Picture, OpaquePicture, Hidden };

    std::string_view name;
    Emptied emptied;
    /// The resource that an emptied slot shows, unless content names one.
    std::string_view emptySide{};
    /// Goes up with each serve.
    const SavedKey* counter = nullptr;
};

namespace sideRules {

using Touch = SideCookerRules::Touch;
using Lock = SideCookerRules::Lock;
using Look = SideCookerRules::Look;
using Emptied = SideSlotRules::Emptied;
using Keys = SharedPreferences;
using enum SideCookerRules::Slots;
using enum SideCookerRules::Trait;

// clang-format off
inline constexpr std::array<SideCookerRules, 8> cookers{{
    //                        acts at       lock           look            slots          sound                 traits                                    tip             ready picture                counter         seconds
    {"SideOrderHandler_0", 0, Touch::End,   Lock::None,    Look::Child,    Shown,         Sound::CookingFryer,  PunchesDishes},
    {"SideOrderHandler_1", 1, Touch::End,   Lock::Played,  Look::Swap,     Shown,         Sound::OvenTimer,     TapSound,                                 &Keys::TutRes01, "Prefabs/Restaurant-1/PROP", {},             8},
    {"SideOrderHandler_2", 2, Touch::Start, Lock::Reached, Look::Animated, ShownOnceOpen, Sound::CookingBoiler, PunchesItself,                            {},             "Prefabs/Restaurant-2/SOR"},
    {"SideOrderHandler_4", 4, Touch::End,   Lock::Reached, Look::Lit,      ShownOnceOpen, Sound::CookingFryer,  BusyWhileCooking,                         {},             "Prefabs/Restaurant-4/RROP", &Keys::AC_Res4S},
    {"SideOrderHandler_5", 5, Touch::End,   Lock::None,    Look::Swap,     AsAuthored,    Sound::CookingBurner, TapSound | PunchesItself | PunchesDishes, &Keys::TutRes05, "Prefabs/Restaurant-5/PROP"},
    {"SideOrderHandler_6", 6, Touch::Start, Lock::Played,  Look::Fryers,   ShownOnceOpen, Sound::SaladMaker,    PunchesItself | PunchesDishes,            {},             "Prefabs/Restaurant-6/SRB",  {},             6},
    {"SideOrderHandler_7", 7, Touch::End,   Lock::Reached, Look::Moulds,   AsAuthored,    Sound::CookingFryer,  Plain,                                    &Keys::TutRes07},
    {"SideOrderHandler_8", 8, Touch::End,   Lock::None,    Look::StaysLit, Shown,         Sound::CookingFryer,  BusyWhileCooking},
}};

/// Restaurant 7 has no slots of this kind: see `Lolly`.
inline constexpr std::array<SideSlotRules, 7> slots{{
    //                        after a serve           empty picture               counter
    {"SideOrderTapHandler_0", Emptied::Picture},
    {"SideOrderTapHandler_1", Emptied::OpaquePicture, "Prefabs/Restaurant-1/PEP"},
    {"SideOrderTapHandler_2", Emptied::Picture,       "Prefabs/Restaurant-2/SOE", &Keys::AC_Res2S},
    {"SideOrderTapHandler_4", Emptied::Hidden,        "Prefabs/Restaurant-4/REP"},
    {"SideOrderTapHandler_5", Emptied::Picture},
    {"SideOrderTapHandler_6", Emptied::Picture,       "Prefabs/Restaurant-6/SEB"},
    {"SideOrderTapHandler_8", Emptied::Picture},
}};
// clang-format on

} // namespace sideRules
} // namespace skillet
