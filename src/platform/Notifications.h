/// Messages that the device shows at a set time while the player is elsewhere. The service keeps
/// its channels and notifications from one run to the next.
#pragma once

#include "platform/DateTime.h"

#include <string>

namespace skillet {

struct NotificationChannel {
    static constexpr int defaultImportance = 3;

    std::string id;
    std::string name;
    std::string description;
    int importance = defaultImportance;
};

struct Notification {
    std::string title;
    std::string text;
    DateTime fireTime;
    std::string smallIcon;
    std::string largeIcon;
};

class Notifications {
public:
    enum class Status { Unknown, Scheduled, Delivered };

    virtual ~Notifications() = default;

    virtual void registerChannel(const NotificationChannel& channel) = 0;
    /// Only on a registered channel.
    virtual void send(int id, const Notification& notification, const std::string& channel) = 0;
    virtual Status status(int id) = 0;
    virtual void cancel(int id) = 0;
    /// The displayed and the scheduled ones of every channel.
    virtual void cancelAll() = 0;

    /// Sends it, in place of one that is still scheduled under that id. One that has been delivered
    /// keeps its id, and then nothing is sent.
    void reschedule(int id, const Notification& notification, const std::string& channel) {
        if (status(id) == Status::Scheduled) cancel(id);
        if (status(id) == Status::Unknown) send(id, notification, channel);
    }
};

} // namespace skillet
