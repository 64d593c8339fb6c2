/*
 * Schedules a reminder when the app is paused with lives missing, and cancels earlier
 * notifications on the first frame.
 */
#include "frontend/lives/LifeNotification.h"

#include "frontend/lives/InitScript.h"
#include "platform/Notifications.h"

namespace skillet {
namespace {

constexpr const char* channel = "channel_id_life";
constexpr std::int64_t secondsPerMissingLife = 480;

} // namespace

void LifeNotification::onFirstFrame() {
    platform().notifications.cancelAll();
    platform().notifications.registerChannel(
        {channel, "Default Channel Lfie", "Life Notification"});
}

void LifeNotification::onApplicationPause(bool paused) {
    // GetLife first brings a count above the cap back down, so this is not negative.
    const int missing = InitScript::CapOfLife - InitScript::GetLife();
    if (!paused || missing == 0) return;
    // Three missing lives put the reminder 1440 seconds after the pause.
    const Notification notice{
        .title = "😊 A new life! A new beginning!",
        .text = "💖 Take fresh start, complete your task & let everybody amazed out there 🌮.",
        .fireTime = Time::wallClock().plusSeconds(secondsPerMissingLife * missing),
        .smallIcon = "icon_0",
        .largeIcon = "life"};
    platform().notifications.reschedule(id, notice, channel);
}

} // namespace skillet
