/// The service that supplies rewarded videos. Nothing in it waits: what comes of a request arrives
/// later as events, each of which is handed out once.
#pragma once

#include <optional>
#include <string>

namespace skillet {

struct AdEvent {
    enum class Kind {
        Initialised,
        Loaded,
        LoadFailed,
        DisplayFailed,
        Displayed,
        Clicked,
        Hidden,
        RewardReceived,
        RevenuePaid
    };

    Kind kind;
    std::string errorCode; ///< of a failure
};

class Ads {
public:
    virtual ~Ads() = default;

    /// Starts afresh, forgetting the video and the events that an earlier caller left behind.
    virtual void initialise(const std::string& sdkKey) = 0;
    virtual void load(const std::string& adUnit) = 0;
    virtual bool isReady(const std::string& adUnit) const = 0;
    virtual void show(const std::string& adUnit) = 0;
    virtual std::optional<AdEvent> nextEvent() = 0;

    // The game draws the video, from `Displayed` on, and reports what the player does with it.
    virtual void click() = 0;
    virtual void close(bool watchedToTheEnd) = 0;
};

} // namespace skillet
