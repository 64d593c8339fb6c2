/// Notifications kept in the data folder. Nothing runs while the game does not, so one is shown
/// only if it falls due while the game waits in the background.
#pragma once

#include "platform/Notifications.h"

#include <functional>
#include <map>

namespace skillet {

class DataFolder;

class LocalNotifications : public Notifications {
public:
    struct Entry {
        Notification notification;
        std::string channel;
        bool delivered = false;
    };
    using Presenter = std::function<void(const Notification&)>;

    /// A damaged file counts as an empty one.
    LocalNotifications(DataFolder& files, const WallClock& clock);

    void registerChannel(const NotificationChannel& channel) override;
    void send(int id, const Notification& notification, const std::string& channel) override;
    Status status(int id) override;
    void cancel(int id) override;
    void cancelAll() override;

    /// Presents each notification whose time has come, once.
    void deliverDue(const Presenter& present);
    /// By id.
    const std::map<int, Entry>& entries() const { return entries_; }

private:
    void load();
    void save() const;

    DataFolder& files_;
    const WallClock& clock_;
    std::map<std::string, NotificationChannel> channels_;
    std::map<int, Entry> entries_;
};

/// Through notify-send, on a desktop that has it.
void showOnDesktop(const Notification& notification);

} // namespace skillet
