/*
 * Lists the booster names in enumerator order, so that a booster's value is its index: 3 gives
 * "Candy". The argument only selects the overload.
 */
#include "core/Booster.h"

namespace skillet {

std::span<const std::string_view> enumNames(Booster) {
    static constexpr std::string_view names[] = {"BurnProof",      "FastCook",  "DoubleCredit",
                                                 "Candy",          "Cupcake",   "ExtraTime",
                                                 "ExtraCustomers", "AutoServe", "SecondChance"};
    return names;
}

} // namespace skillet
