/// The thresholds of the level being played, copied from `GameData` each time this component is
/// enabled. It sits, disabled, on the level generator's object.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class TargetHandler : public Component {
public:
    /// A threshold that is no part of this level.
    static constexpr int unset = -1;

    static inline int& coins = perRun(unset);
    static inline int& likes = perRun(unset);
    static inline int& dishes = perRun(unset);
    // 0 when the level forbids trashing a dish, burning one, or losing a customer.
    static inline int& trash = perRun(unset);
    static inline int& burn = perRun(unset);
    static inline int& nlc = perRun(unset);
    /// The limit, in seconds or in customers.
    static inline int& time = perRun(unset);

    /// Replaces every threshold with that of the generated level.
    static void SetTarget2();

private:
    void onEnable() override { SetTarget2(); }
};

} // namespace skillet
