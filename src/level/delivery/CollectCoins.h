/// The coins that a paying customer leaves at a seat. Once shown, the pile frees the seat and
/// collects itself; in a level that counts coins they then fly to the top bar.
#pragma once

#include "engine/Engine.h"

namespace skillet {

struct Template;

class CollectCoins : public Component {
public:
    void describe(Fields& fields) override;
    void check() const override;

private:
    void onEnable() override;

    Routine pickUp();
    void flyToTopBar();

    /// The seat plus one.
    int coinsID = 1;
    const Template* CoinD = nullptr;
    /// Its children are the flying coins.
    Ref<SceneObject> Particles;
    /// The coins fly whatever the level counts.
    bool test = false;
};

} // namespace skillet
