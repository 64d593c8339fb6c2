/// An ad service that needs no network: its one video is the game's own short clip. Each load is
/// good for one showing.
#pragma once

#include "platform/Ads.h"

#include <deque>

namespace skillet {

class BuiltInAds : public Ads {
public:
    void initialise(const std::string& sdkKey) override;
    void load(const std::string& adUnit) override;
    bool isReady(const std::string& /*adUnit*/) const override { return loaded_; }
    void show(const std::string& adUnit) override;
    std::optional<AdEvent> nextEvent() override;
    void click() override;
    void close(bool watchedToTheEnd) override;

protected:
    void raise(AdEvent::Kind kind, std::string errorCode = {});

private:
    std::deque<AdEvent> events_;
    bool loaded_ = false;
    bool showing_ = false;
};

} // namespace skillet
