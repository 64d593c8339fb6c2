/// Lays out, as the level starts, as many plates as the restaurant's stored counts allow, and takes
/// their covers away. Plates that were bought as upgrades are the item unlocker's to show.
#pragma once

#include "stations/plates/PlateRules.h"

namespace skillet {

class LockedPlatesScript : public Component {
public:
    explicit LockedPlatesScript(const PlateSlotRules& rules) : rules_(rules) {}

    void describe(Fields& fields) override;
    void check() const override;

private:
    void onFirstFrame() override;

    void uncover(int firstSlot, int count) const;

    const PlateSlotRules& rules_;
    // The covers and the plates by slot, the main course first.
    std::vector<Ref<SceneObject>> LockedP;
    std::vector<Ref<SceneObject>> readyP;
};

} // namespace skillet
