/// The bin. In some kitchens it darkens while any plate or ingredient that it tracks is near. It
/// tracks the objects that are tagged "servingPlate" or "ingredient" when the level starts.
#pragma once

#include "engine/Engine.h"

namespace skillet {

struct TrashBinRules {
    int restaurant;
    bool darkens;
};

class TrashBinController : public Component {
public:
    explicit TrashBinController(const TrashBinRules& rules) : rules_(rules) {}

    /// On the bin's own source, unless that is playing.
    void playSfx(const std::string& clip);

    void describe(Fields& fields) override { OPERATION(playSfx); }

private:
    void onFirstFrame() override;
    void onUpdate() override;

    const TrashBinRules& rules_;
    std::vector<Ref<SceneObject>> tracked_;
};

} // namespace skillet
