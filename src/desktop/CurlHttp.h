/// HTTP through libcurl. Each transfer has a thread of its own, because looking up a name or
/// loading the certificates takes longer than a frame. Nothing is set up before the first request.
#pragma once

#include "platform/Http.h"

#include <vector>

namespace skillet {

class CurlHttp : public Http {
public:
    CurlHttp();
    ~CurlHttp() override;

    /// Whether a network interface other than the loopback is up and has an address.
    bool isNetworkReachable() override;
    std::shared_ptr<const HttpResponse> get(const HttpRequest& request) override;
    void poll() override;

private:
    struct Transfer;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

} // namespace skillet
