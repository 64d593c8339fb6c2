/// The one way out to the network for the game's code, which paces the asking: once an address is
/// asked, nothing more goes out to it for `secondsBetweenAsks` of the game's real time, whatever
/// the limits of the later asks. An ask in that time gets the earlier answer, finished or still
/// coming, where that answer fits its limits and is still wanted; otherwise it fails at once. So no
/// caller, and no stored value that makes a caller ask every frame, can send more than one request
/// to an address in that time.
///
/// An answer that is still coming is held only by those who asked for it, so that dropping it
/// abandons the request as the platform promises; a finished one is kept until its time is up.
#pragma once

#include "platform/Http.h"

#include <functional>
#include <map>

namespace skillet {

class PacedHttp : public Http {
public:
    /// Shorter than any wait between the asks that play makes of one address.
    static constexpr double secondsBetweenAsks = 5;

    /// `now` gives seconds that run on with the frames.
    PacedHttp(Http& network, std::function<double()> now);

    bool isNetworkReachable() override { return network_.isNetworkReachable(); }
    std::shared_ptr<const HttpResponse> get(const HttpRequest& request) override;
    void poll() override;

private:
    struct Ask {
        double at;
        float timeoutSeconds;
        std::size_t maxBytes;
        std::weak_ptr<const HttpResponse> coming;
        std::shared_ptr<const HttpResponse> finished;
    };

    /// The earlier answer, where the ask may have it.
    static std::shared_ptr<const HttpResponse> shared(const Ask& earlier,
                                                      const HttpRequest& request);
    void forgetOld(double now);

    Http& network_;
    std::function<double()> now_;
    /// By address.
    std::map<std::string, Ask, std::less<>> recent_;
};

} // namespace skillet
