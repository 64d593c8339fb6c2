/// Something to hand to the player.
#pragma once

#include "core/Booster.h"

#include <string>
#include <string_view>
#include <vector>

namespace skillet {

struct Reward {
    int gems = 0;
    int coins = 0;
    int boosters = 0;
    Booster booster = Booster::BurnProof;
    /// Of unlimited lives.
    double hours = 0;

    /// One reward of a list such as "20_gems+1_booster|0.5_life". A part that cannot be read pays
    /// nothing, and so does a position past the end.
    static Reward parse(std::string_view rewards, int position);

    /// The reverse of `toSaved`. A damaged text is an empty reward, and no part is more than the
    /// most that the game gives of its kind.
    static Reward fromSaved(std::string_view text);
    std::string toSaved() const;

    /// One reward for each thing in it: gems, boosters, lives, coins.
    std::vector<Reward> parts() const;
    Reward doubled() const;
    void pay() const;

    bool operator==(const Reward&) const = default;
};

} // namespace skillet
