/// The dishes and dressings that a restaurant has opened by some level, and so the codes that its
/// customers may order.
#pragma once

#include <string>
#include <vector>

namespace skillet {

struct Restaurant;

struct ReachedItems {
    int restaurant = 0; ///< its number
    int level = 0;

    /// The restaurant's codes with that number of parts, without those that need a locked item.
    std::vector<std::string> pool(const Restaurant& menu, int size) const;
};

} // namespace skillet
