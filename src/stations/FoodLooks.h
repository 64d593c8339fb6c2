/// The resources that show a course at each step from the supply to the plate. Where a name is
/// empty, the kitchen has no such step or its scene sets the picture.
#pragma once

#include "stations/Course.h"

namespace skillet {

struct FoodLooks {
    std::string emptyPlate;
    std::string base;
    std::string raw;
    std::string cooked;
    std::string burned;
    std::string plated;

    static FoodLooks of(int restaurant, Course course);
};

/// "Prefabs/Restaurant-2/FC" for 2 and "FC"; empty for an empty name.
std::string kitchenResource(int restaurant, std::string_view name);

} // namespace skillet
