#include "engine/network/PacedHttp.h"

#include <fmt/core.h>

namespace skillet {

PacedHttp::PacedHttp(Http& network, std::function<double()> now)
    : network_(network), now_(std::move(now)) {}

std::shared_ptr<const HttpResponse> PacedHttp::shared(const Ask& earlier,
                                                      const HttpRequest& request) {
    if (earlier.finished) {
        // A finished answer within the later limits is what that ask would have had.
        const bool fits = earlier.finished->body.size() <= request.maxBytes;
        return fits ? earlier.finished : nullptr;
    }
    // One still coming keeps the time-out and the limit of the ask that sent it.
    const bool sameLimits =
        earlier.timeoutSeconds == request.timeoutSeconds && earlier.maxBytes == request.maxBytes;
    return sameLimits ? earlier.coming.lock() : nullptr;
}

void PacedHttp::forgetOld(double now) {
    std::erase_if(recent_, [now](const auto& ask) {
        return now - ask.second.at >= secondsBetweenAsks || now < ask.second.at;
    });
}

std::shared_ptr<const HttpResponse> PacedHttp::get(const HttpRequest& request) {
    const double now = now_();
    forgetOld(now);
    if (const auto earlier = recent_.find(request.url); earlier != recent_.end()) {
        if (auto answer = shared(earlier->second, request)) return answer;
        auto refused = std::make_shared<HttpResponse>();
        refused->done = true;
        refused->error = fmt::format("Asked again within {} s", secondsBetweenAsks);
        return refused;
    }
    auto answer = network_.get(request);
    recent_.emplace(request.url, Ask{now, request.timeoutSeconds, request.maxBytes, answer,
                                     answer->done ? answer : nullptr});
    return answer;
}

void PacedHttp::poll() {
    network_.poll();
    forgetOld(now_());
    // An answer that came in this poll is kept while someone still holds it.
    for (auto& [url, ask] : recent_) {
        if (ask.finished) continue;
        if (const auto answer = ask.coming.lock(); answer && answer->done) ask.finished = answer;
    }
}

} // namespace skillet
