/// Schedules a notice of new lives whenever the player leaves with some missing. Starting it clears
/// every earlier notification, since the player is back.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class LifeNotification : public Component {
public:
    static constexpr int id = 1000;

private:
    void onFirstFrame() override;
    void onApplicationPause(bool paused) override;
};

} // namespace skillet
