/// The things in a kitchen. Their names, which `nameOf` gives, are the codes in orders and keys.
#pragma once

#include <span>
#include <string_view>

namespace skillet {

// clang-format off
// NOLINTNEXTLINE(readability-identifier-naming): the kitchen's word for its items, used everywhere.
enum class itemNameInCode {
    MB, MP, M, MD1, MD2, MD3, MD4, // the main dish: cooker, plate, dish, dressings
    AB, AP, A, AD1, AD2, AD3, AD4, // the same for the entree
    DM, D,                         // the drink machine and the drink
    SM, S,                         // the side-order machine and the side order
    IM, IA,                        // the base of the main dish and of the entree
};
// clang-format on

using ItemCode = itemNameInCode;

std::span<const std::string_view> enumNames(itemNameInCode);

} // namespace skillet
