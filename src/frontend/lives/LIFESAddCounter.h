/// The refill timer: one life for every half hour, also for the time away once the device's date is
/// trusted. If its object has a `Text`, that shows the time to the next life, or what is left of
/// unlimited lives.
#pragma once

#include "core/GameData.h"

namespace skillet {

class Text;

class LIFESAddCounter : public Component {
public:
    static constexpr float TotalTimeForRestLife = GameData::secondsPerLife;

private:
    /// What the label says, so that it is only written when that changes.
    struct Reading {
        enum class Kind { None, Full, Refilling, Unlimited } kind = Kind::None;
        std::int64_t seconds = 0;

        bool operator==(const Reading&) const = default;
    };

    void onFirstFrame() override;
    void onUpdate() override;
    void onDisable() override;
    void onApplicationPause(bool paused) override;

    /// Makes up for the time away, and starts the timer unless that was enough for every life.
    static void CheckPassedTime();
    static void TimeCount(double seconds);
    static Reading read();
    static std::string format(Reading reading);

    Ref<Text> text;
    Reading shown;
};

} // namespace skillet
