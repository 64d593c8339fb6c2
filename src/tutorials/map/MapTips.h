/// What the tips of the map say, and how each is shown and remembered.
#pragma once

#include "core/Booster.h"

#include <span>
#include <string_view>

namespace skillet {

struct MapTip {
    /// Saved games remember a tip by its number.
    enum Id {
        FirstRestaurant = 1,
        SecondLevel = 2,
        CoinsTarget = 3,
        NoLostCustomer = 4,
        LikesTarget = 5,
        NoTrash = 6,
        NoBurn = 7,
        ReplayForKey = 8,
        LifeLost = 13,
        NoLives = 14,
        KeysNeeded = 15,
        BurnProof = 16,
        FastCook = 17,
        DoubleCredit = 18,
        OpenUpgrades = 19,
        FirstItem = 20,
        FirstUpgrade = 22,
        Achievement = 24,
        Challenge = 25,
        AutoServe = 27,
        SecondItem = 28,
        SecondUpgrade = 29,
    };
    enum class Marked { WhenShown, WhenPressed, Elsewhere };

    /// The level of the first restaurant that `ReplayForKey` sends the player back to.
    static constexpr int replayedLevel = 10;

    /// Null for a number that no tip has.
    static const MapTip* find(int id);

    Id id;
    float waitSeconds;
    Marked marked;
    /// False leaves the pointing hand to speak for itself.
    bool showsMessage;
    std::string_view message;
};

/// A tip that introduces a booster on the popup of one level, with a gift of it.
struct BoosterTip {
    static constexpr int gift = 2;

    MapTip::Id id;
    int globalLevel;
    Booster booster;
    std::string_view panelName;
};
std::span<const BoosterTip> boosterTips();

/// A tip that explains a target or a condition when it first comes up.
struct TargetTip {
    MapTip::Id id;
    std::string_view code;
};
/// In order of precedence.
std::span<const TargetTip> targetTips();

} // namespace skillet
