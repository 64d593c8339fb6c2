/// The butter beside the pirozhki. It is only scenery: pale until the level being played sells side
/// orders, and of no use to any order.
#pragma once

#include "engine/Engine.h"

namespace skillet {

// NOLINTNEXTLINE(readability-identifier-naming): the scenes know the component by this name.
class SideOrderToppingHandler_8 : public Component {
    void onFirstFrame() override;
};

} // namespace skillet
