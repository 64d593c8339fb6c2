/// Asks the player to come back: each time the game goes to the background it schedules a series of
/// reminders. As it starts it clears every notification of the game.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class CustomNotificationsAndroid : public Component {
private:
    void onFirstFrame() override;
    void onApplicationPause(bool paused) override;
};

} // namespace skillet
