/*
 * Schedules four reminders whenever the app is paused. An entry of `reminders` joins a
 * notification id, a delay and a row of `wordings`, and one of the row's two variants is picked at
 * random. The ids are fixed, so a later pause hands the same four to `reschedule`, with times
 * counted from the new moment.
 */
#include "services/notifications/CustomNotificationsAndroid.h"

#include "platform/Notifications.h"

#include <array>

namespace skillet {
namespace {

constexpr const char* channelId = "channel_id_getback";

struct Wording {
    const char* title;
    const char* text;
};
using Variants = std::array<Wording, 2>;

// clang-format off
constexpr std::array<Variants, 6> wordings{{
    {{{"Lights are still on in the restaurant! ", "Go and serve your customers!"},
      {"It's cooking time!",                      "Cook food and find unlimited fun!"}}},
    {{{"Have you collected your daily reward?",   "Cash it as soon as possible, it will soon disappear!"},
      {"Have you collected your daily reward?",   "Cash it as soon as possible, it will soon disappear!"}}},
    {{{"Your staff is not doing good!",           "Customers are complaining about the bad taste!"},
      {"Grand promotion is ending! ",             "Hurry up! Tap to grab this golden chance!"}}},
    {{{"Did you open today?",                     "Open and enjoy the new festival in the restaurant!"},
      {"Daily reward is ready!",                  "Are you gonna miss it?"}}},
    {{{"Daily Joy!",                              "Come cliam your daily reward!"},
      {"New chef is in the town!",                "Go and show him who is the best chef!"}}},
    {{{"Energy is full!",                         "Come to cook NOW! "},
      {"Chef!",                                   "How about trying some new dishes?"}}},
}};

// `row` counts from 0 into `wordings` and must stay below 6, or `at` throws while the app is being
// paused.
struct Reminder {
    int id;
    int hoursLater;
    int row;
};

constexpr std::array<Reminder, 4> reminders{{
    {1002, 12, 0},
    {1003, 24, 1},
    {1004, 48, 4},
    {1005, 72, 5},
}};
// clang-format on

void SetNotifNew(const Reminder& reminder) {
    const Wording& wording = Random::pick(wordings.at(reminder.row));
    // For a pause at 20:00, the reminder of 12 hours is due at 08:00 and the one of 72 hours at
    // 20:00 three days on.
    const DateTime due =
        Time::wallClock().plusSeconds(reminder.hoursLater * DateTime::secondsPerHour);
    platform().notifications.reschedule(reminder.id, {wording.title, wording.text, due}, channelId);
}

} // namespace

void CustomNotificationsAndroid::onFirstFrame() {
    platform().notifications.cancelAll();
    // From Android 8 on, a notification appears only through a registered channel, so this id must
    // be the one that SetNotifNew passes.
    platform().notifications.registerChannel(
        {channelId, "Default Channel GetBack", "Get Back Notification"});
}

void CustomNotificationsAndroid::onApplicationPause(bool paused) {
    if (!paused) return;
    for (const Reminder& reminder : reminders) SetNotifNew(reminder);
}

} // namespace skillet
