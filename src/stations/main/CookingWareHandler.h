/// A stove: a place for one item. A supply loads it and the item's pick-up clears it. Its fire, lid
/// and working look are optional, and each kitchen's scene gives it those that it has.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class IngredientsCookHandler;
struct Picture;

class CookingWareHandler : public Component {
public:
    bool isCookingWareEmpty() const;
    /// Bought, and with nothing on it.
    bool isFree() const { return object()->isActiveInScene() && isCookingWareEmpty(); }
    /// What is on it; absent while it is empty. That object is the one to tap.
    Ref<IngredientsCookHandler> item() const { return item_; }

    void load(IngredientsCookHandler& item);
    void clear();
    void AnimateStove(bool animate);
    /// A shut lid also lights the stove, and an open one puts it out.
    void setLidShut(bool shut);

    void describe(Fields& fields) override;

private:
    Ref<IngredientsCookHandler> item_;

    /// The fire, shown while the stove works.
    Ref<SceneObject> anma;
    const Picture* grillOff = nullptr;
    const Picture* grillOn = nullptr;
    Ref<SceneObject> frameOpen;
    Ref<SceneObject> frameClose;
    /// The working stove is drawn by what is on it, so its own picture goes meanwhile.
    bool xd = false;
};

} // namespace skillet
