/// The kinds of booster, in the order of every table that is indexed by booster.
#pragma once

#include <span>
#include <string_view>

namespace skillet {

enum class Booster {
    BurnProof,
    FastCook,
    DoubleCredit,
    Candy,
    Cupcake,
    ExtraTime,
    ExtraCustomers,
    AutoServe,
    SecondChance
};

constexpr int boosterKinds = 9;

std::span<const std::string_view> enumNames(Booster);

} // namespace skillet
