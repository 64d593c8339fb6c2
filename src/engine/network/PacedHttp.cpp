#include "engine/network/PacedHttp.h"

namespace skillet {

PacedHttp::PacedHttp(Http& network, std::function<double()> now)
    : network_(network), now_(std::move(now)) {}

std::shared_ptr<const HttpResponse> PacedHttp::get(const HttpRequest& request) {
    const double now = now_();
    // Only the asks of the last few seconds are kept, and with them their answers.
    std::erase_if(recent_, [now](const auto& ask) {
        return now - ask.second.at >= secondsBetweenAsks || now < ask.second.at;
    });
    auto asked = std::tuple(request.url, request.timeoutSeconds, request.maxBytes);
    if (const auto earlier = recent_.find(asked); earlier != recent_.end()) {
        return earlier->second.answer;
    }
    auto answer = network_.get(request);
    recent_.emplace(std::move(asked), Ask{now, answer});
    return answer;
}

} // namespace skillet
