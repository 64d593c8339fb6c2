/// Shows its object for the two seconds of a gem's flight. The object's animator draws the path,
/// and begins it anew each time.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class CollectGems : public Component {
    void onEnable() override;
    void onDisable() override;
};

} // namespace skillet
