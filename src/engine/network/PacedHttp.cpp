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
    if (const auto earlier = recent_.find(request.url); earlier != recent_.end()) {
        return earlier->second.answer;
    }
    auto answer = network_.get(request);
    recent_.insert_or_assign(request.url, Ask{now, answer});
    return answer;
}

} // namespace skillet
