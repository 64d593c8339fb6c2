/// The dial beside a stove: a green ring while its item cooks, a red one while the item is about to
/// burn, and a warning over the red one's second half. A ring that is full disappears.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class Image;

class StoveTimer : public Component {
public:
    /// Shares run from 0 to 1.
    void showCooking(float share);
    void showBurning(float share, bool mayWarn);
    void hideCooking() { showCooking(1); }
    void hideBurning() { showBurning(1, false); }

    void describe(Fields& fields) override;

private:
    Ref<Image> GreenImage;
    Ref<Image> RedImage;
    // Each holds its ring, with the dial's face and outline.
    Ref<SceneObject> GreenBG;
    Ref<SceneObject> RedBG;
    /// The warning.
    Ref<SceneObject> RedImageBG;
};

} // namespace skillet
