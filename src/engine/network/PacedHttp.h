/// The one way out to the network for the game's code, which paces the asking: an address asked
/// again within `secondsBetweenAsks` of the game's real time, with the same limits, gets the answer
/// to the earlier ask, finished or still coming, and nothing goes out. So no caller, and no stored
/// value that makes a caller ask every frame, can send more than one request to an address in that
/// time.
#pragma once

#include "platform/Http.h"

#include <functional>
#include <map>
#include <tuple>

namespace skillet {

class PacedHttp : public Http {
public:
    /// Shorter than any wait between the asks that play makes of one address.
    static constexpr double secondsBetweenAsks = 5;

    /// `now` gives seconds that run on with the frames.
    PacedHttp(Http& network, std::function<double()> now);

    bool isNetworkReachable() override { return network_.isNetworkReachable(); }
    std::shared_ptr<const HttpResponse> get(const HttpRequest& request) override;
    void poll() override { network_.poll(); }

private:
    struct Ask {
        double at;
        std::shared_ptr<const HttpResponse> answer;
    };

    Http& network_;
    std::function<double()> now_;
    /// By address and limits, so that no answer is taken beyond the limits of its ask.
    std::map<std::tuple<std::string, float, std::size_t>, Ask> recent_;
};

} // namespace skillet
