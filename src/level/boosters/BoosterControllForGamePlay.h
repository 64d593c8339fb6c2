/// The two boosters that are used in the middle of a level: candies, which hold the customers'
/// patience, and the cupcake, which refills it. Each button appears once its booster is unlocked.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class Button;
class Text;

class BoosterControllForGamePlay : public Component {
public:
    /// Absent outside a restaurant.
    static inline Ref<BoosterControllForGamePlay>& instance =
        perRun<Ref<BoosterControllForGamePlay>>();

    /// "sB1" is the candies and "sB2" the cupcake.
    void SelectBooster(std::string_view buttonName);

    void describe(Fields& fields) override;
    void check() const override;

private:
    void onCreate() override;
    void onUpdate() override;

    /// Its first two children are the buttons. Unless content names one, it is this object.
    Ref<SceneObject> gameplayBoosterPanel;
    /// Carries the `FreezeClock`, and is shown while the candies work.
    Ref<SceneObject> candyClock;
    std::vector<Ref<Button>> buttons;
    std::vector<Ref<Text>> stocks;
};

} // namespace skillet
