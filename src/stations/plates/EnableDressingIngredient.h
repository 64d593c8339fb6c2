/// Draws the eye to a dressing, the entree's supplies or the side-order station the first time that
/// a restaurant has it: shortly after the level starts, the item hops in a burst of sparks. Each
/// reveal happens once for a player.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class EnableDressingIngredient : public Component {
public:
    void describe(Fields& fields) override;
    void check() const override;

private:
    using Objects = std::vector<Ref<SceneObject>>;

    void onFirstFrame() override;

    void CheckItems();
    /// Whether the reveal under that key is due. If so, it is recorded as played.
    bool claim(SavedKeyRef key, int unlockLevel) const;
    void reveal(SceneObject& item, bool triple = false, Vec2 offset = Vec2{0});
    Routine ShowParticles(Vec2 position, bool triple);

    int restaurant = 0;
    /// The dressings that get a reveal, in the order of their keys, and the level of each.
    Objects dressings;
    std::vector<int> dressingsUnlock;
    /// The entree's supplies, which appear together.
    Objects ingridents;
    Ref<SceneObject> sideOrder;
    /// From the side-order station to its burst.
    Vec2 offsetposition{0};
    const Template* mParticles = nullptr;
    int level = 0;
};

} // namespace skillet
