/// A dial that fills once, from the moment it is enabled, over the time that a freeze lasts, and
/// then hides itself. `FreezeClock` times the candies and `TimerClock` the time freeze.
#pragma once

#include "core/GameData.h"

namespace skillet {

class Image;

struct FillClockRules {
    float seconds;
    // What content calls the two fields.
    std::string_view imageField;
    std::string_view outlineField;
};

inline constexpr FillClockRules FreezeClock{GameData::NoOfSecondsToFreezeCustomerPatience,
                                            "FreezeTimerImage", "FreezeOutline"};
inline constexpr FillClockRules TimerClock{GameData::NoOfSecondsToStopGameTimer, "TimerImage",
                                           "Outline"};

class FillClock : public Component {
public:
    explicit FillClock(const FillClockRules& row) : rules(row) {}

    void describe(Fields& fields) override;

private:
    void onEnable() override;
    void onUpdate() override;
    void onDisable() override { show(false); }

    void show(bool shown);

    const FillClockRules& rules;
    Ref<Image> image;
    Ref<SceneObject> outline;
};

} // namespace skillet
