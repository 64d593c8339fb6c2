/// What a tier's customers order and pay on average at its first play, worked out from the tables.
#pragma once

#include "core/ItemCode.h"

#include <map>
#include <string>
#include <vector>

namespace skillet {

struct Restaurant;

/// "MD1D2" is made of M, MD1 and MD2.
std::vector<itemNameInCode> partsOf(const std::string& code);

/// By code. Throws `ValueError` when the tier cannot be dealt.
std::map<std::string, float> expectedOrders(const Restaurant& menu, int level, int tier);

/// The coins of a player who has followed the purchase plan, just reaches the target, and makes
/// no combo.
int leastWinnings(const Restaurant& menu, int level, int tier);

} // namespace skillet
