/*
 * Plays the part of an ad service by queueing the events that a real one would report, which the
 * caller takes out one at a time, oldest first, through nextEvent. A showing runs from load
 * through show to close.
 */
#include "desktop/BuiltInAds.h"

#include <utility>

namespace skillet {

using Kind = AdEvent::Kind;

void BuiltInAds::initialise(const std::string& /*sdkKey*/) {
    events_.clear();
    loaded_ = showing_ = false;
    raise(Kind::Initialised);
}

void BuiltInAds::load(const std::string& /*adUnit*/) {
    loaded_ = true;
    raise(Kind::Loaded);
}

void BuiltInAds::show(const std::string& /*adUnit*/) {
    // The load is used up here, so a second show without another load fails.
    if (!std::exchange(loaded_, false)) return raise(Kind::DisplayFailed, "NotLoaded");
    showing_ = true;
    raise(Kind::Displayed);
}

void BuiltInAds::click() {
    if (showing_) raise(Kind::Clicked);
}

void BuiltInAds::close(bool watchedToTheEnd) {
    if (!std::exchange(showing_, false)) return;
    // The reward is queued ahead of Hidden, so a listener knows of it before the ad closes.
    if (watchedToTheEnd) {
        raise(Kind::RevenuePaid);
        raise(Kind::RewardReceived);
    }
    raise(Kind::Hidden);
}

std::optional<AdEvent> BuiltInAds::nextEvent() {
    if (events_.empty()) return std::nullopt;
    AdEvent event = std::move(events_.front());
    events_.pop_front();
    return event;
}

void BuiltInAds::raise(Kind kind, std::string errorCode) {
    events_.push_back({kind, std::move(errorCode)});
}

} // namespace skillet
