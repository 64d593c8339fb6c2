/// How the drink cups of the eight restaurants differ.
#pragma once

#include "core/audio/SoundsNames.h"

#include <array>
#include <optional>

namespace skillet {

struct DrinkRules {
    enum class Pour {
        Stream,    ///< `drinkFlow` stands in for the cup, which is seen only when it is full
        Frame,     ///< the first frame, with `drinkFlow`
        Cycle,     ///< the frames 0, 1, 2, 1, 2 ...
        Animation, ///< `drinkFillAnim`, from emptying until ready
        Queue,     ///< the first frame, with `drinkFiller`, one cup at a time
    };

    /// What must hold, besides a ready drink, for a serve.
    enum Gate : unsigned {
        Always = 0,
        NoTip = 1,
        LevelRuns = 2,
        NotDirected = 4, ///< no directed tutorial has the kitchen
        AllThree = NoTip | LevelRuns | NotDirected,
    };

    enum Trait : unsigned {
        ServesWhenReady = 1,
        TipRestartsRing = 2, ///< when the drink becomes ready under a tip
        ResetHidesBG = 4,
        PoursOnFixedStep = 8,
        FallsSilent = 16, ///< as the drink becomes ready, and at game over
        /// The fill animation goes only after the auto-serve of a ready drink.
        AnimationEndsLate = 32,
    };

    struct Sounds {
        std::optional<Sound> start;
        std::optional<Sound> continuous;
        float continuousAfter = 0; ///< seconds
    };

    std::string_view name;
    Sounds sounds;
    Pour pour;
    std::optional<int> readyFrame;
    unsigned tapGate;
    unsigned autoServeGate;
    /// Holds for a tutorial's serve too.
    unsigned serveGate;
    unsigned traits;

    constexpr bool has(Trait trait) const { return (traits & trait) != 0; }
};

namespace cupRules {

using enum DrinkRules::Pour;
using enum DrinkRules::Gate;
using enum DrinkRules::Trait;

constexpr DrinkRules::Sounds tap{Sound::DrinkPouringStart, Sound::DrinkPouringContinus, 1.097f};
constexpr DrinkRules::Sounds coffee{Sound::DrinkPouringStart, Sound::DrinkTeaPouring, 1.097f};
constexpr DrinkRules::Sounds teapot{{}, Sound::DrinkTeaPotSound, 0.2f};
constexpr DrinkRules::Sounds splash{Sound::DrinkPouringStart, {}, 0};

// clang-format off
inline constexpr std::array<DrinkRules, 8> all{{
    //                    sounds  pour       ready  tap          auto-serve   any serve    traits
    {"DrinkTapHandler_0", tap,    Stream,    {},    AllThree,    AllThree,    Always,      ServesWhenReady | TipRestartsRing | ResetHidesBG},
    {"DrinkTapHandler_1", coffee, Frame,     1,     AllThree,    NoTip,       Always,      ServesWhenReady | FallsSilent},
    {"DrinkTapHandler_2", tap,    Cycle,     3,     AllThree,    AllThree,    Always,      ServesWhenReady | TipRestartsRing},
    {"DrinkTapHandler_4", tap,    Animation, 2,     AllThree,    AllThree,    Always,      ServesWhenReady | TipRestartsRing | AnimationEndsLate},
    {"DrinkTapHandler_5", teapot, Frame,     1,     AllThree,    AllThree,    NotDirected, TipRestartsRing},
    {"DrinkTapHandler_6", splash, Animation, 1,     NotDirected, NotDirected, Always,      ServesWhenReady | ResetHidesBG},
    {"DrinkTapHandler_7", tap,    Cycle,     2,     AllThree,    AllThree,    Always,      ServesWhenReady | TipRestartsRing | PoursOnFixedStep},
    {"DrinkTapHandler_8", tap,    Queue,     1,     AllThree,    AllThree,    Always,      TipRestartsRing | PoursOnFixedStep},
}};
// clang-format on

} // namespace cupRules
} // namespace skillet
