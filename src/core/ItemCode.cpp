/*
 * Gives the kitchen's items their codes as text, in the order of the enum, because an item's value
 * is its index.
 */
#include "core/ItemCode.h"

namespace skillet {

std::span<const std::string_view> enumNames(itemNameInCode) {
    static constexpr std::string_view names[] = {"MB", "MP", "M",  "MD1", "MD2", "MD3", "MD4",
                                                 "AB", "AP", "A",  "AD1", "AD2", "AD3", "AD4",
                                                 "DM", "D",  "SM", "S",   "IM",  "IA"};
    return names;
}

} // namespace skillet
