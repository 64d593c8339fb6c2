/*
 * Holds channels and notifications in two maps that are loaded from one JSON file at the start and
 * written back to it as a whole. A notification enters through `send`, which needs its channel
 * registered first. `deliverDue` presents it once its time has come and marks it, but it stays in
 * the map until it is cancelled or replaced.
 */
#include "desktop/LocalNotifications.h"

#include "desktop/StartProgram.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"

#include <nlohmann/json.hpp>

namespace skillet {
namespace {

constexpr std::string_view fileName = "notifications.json";

} // namespace

// NOLINTBEGIN(readability-identifier-naming): the JSON library looks for these names.
static void to_json(nlohmann::json& json, DateTime time) {
    json = time.toString();
}
static void from_json(const nlohmann::json& json, DateTime& time) {
    // A time that cannot be read becomes a default one instead of failing the whole file.
    time = DateTime::parse(json.get<std::string>()).value_or(DateTime{});
}
// NOLINTEND(readability-identifier-naming)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(NotificationChannel, id, name, description, importance)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Notification, title, text, fireTime, smallIcon, largeIcon)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LocalNotifications::Entry, notification, channel, delivered)

LocalNotifications::LocalNotifications(DataFolder& files, const WallClock& clock)
    : files_(files), clock_(clock) {
    load();
}

void LocalNotifications::registerChannel(const NotificationChannel& channel) {
    if (channels_.insert_or_assign(channel.id, channel).second) save();
}

void LocalNotifications::send(int id, const Notification& notification,
                              const std::string& channel) {
    if (!channels_.contains(channel)) return Log::error("No notification channel {}", channel);
    // The new entry starts undelivered, so sending under a used id schedules it afresh.
    entries_[id] = {notification, channel};
    save();
}

Notifications::Status LocalNotifications::status(int id) {
    const auto entry = entries_.find(id);
    if (entry == entries_.end()) return Status::Unknown;
    return entry->second.delivered ? Status::Delivered : Status::Scheduled;
}

void LocalNotifications::cancel(int id) {
    if (entries_.erase(id) > 0) save();
}

void LocalNotifications::cancelAll() {
    if (!std::exchange(entries_, {}).empty()) save();
}

void LocalNotifications::deliverDue(const Presenter& present) {
    for (auto& [id, entry] : entries_) {
        if (entry.delivered || entry.notification.fireTime > clock_.now()) continue;
        // Marked and saved before it is shown, so that a game ending in between does not show it
        // twice. The presenter must not cancel notifications, as that would erase from the map
        // being walked.
        entry.delivered = true;
        save();
        present(entry.notification);
    }
}

void LocalNotifications::load() {
    const auto text = files_.read(fileName);
    if (!text) return;
    try {
        // Text that is not JSON throws here, before either map is touched.
        const auto json = nlohmann::json::parse(*text);
        json.at("channels").get_to(channels_);
        json.at("notifications").get_to(entries_);
    } catch (const nlohmann::json::exception& error) {
        Log::error("Ignoring {}: {}", fileName, error.what());
    }
}

void LocalNotifications::save() const {
    // JSON keys are strings, so the map with number keys is written as an array of pairs of id and
    // entry.
    const nlohmann::json json{{"channels", channels_}, {"notifications", entries_}};
    files_.write(fileName, json.dump());
}

void showOnDesktop(const Notification& notification) {
    // The `--` ends the options, so a title that begins with a dash is still taken as text.
    startProgram(
        {"notify-send", "--app-name=Skilletmoor", "--", notification.title, notification.text});
}

} // namespace skillet
