/// The candies that rain over a customer while an in-level booster works on them.
#pragma once

#include "engine/Engine.h"

namespace skillet {

/// On every customer, disabled. It rains for as long as it is enabled.
class FallingCandyMain : public Component {
public:
    void describe(Fields& fields) override;

private:
    void onCreate() override;
    void onEnable() override { raining = start(rain()); }
    void onDisable() override;

    Routine rain();

    /// Where the rain is centred, by seat. Unless content says otherwise, on the seat.
    std::vector<Vec2> destination;
    /// Unless content names others, the three of templates/level/boosters.
    std::vector<const Template*> Candy;
    RoutineHandle raining;
};

/// One candy. It falls until it is behind the counter, and destroys itself.
class FallingCandy : public Component {
public:
    static constexpr std::string_view tag = "Candy";

    void describe(Fields& fields) override;

    Vec2 TargetPos{0};

private:
    void onCreate() override { start(fall()); }

    Routine fall();

    float speed = 6; ///< units per second
};

} // namespace skillet
