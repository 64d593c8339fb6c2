/// HTTP downloads that never block a frame. Only http and https are spoken, also after a redirect.
#pragma once

#include <map>
#include <memory>
#include <string>

namespace skillet {

struct HttpRequest {
    std::string url; ///< an empty address fails at once
    float timeoutSeconds = 5;
    /// A longer answer is an error.
    std::size_t maxBytes = 4 << 20;
};

struct HttpResponse {
    bool done = false;
    /// Empty on success. Time-outs, refused connections and statuses from 400 on are all errors.
    std::string error;
    std::map<std::string, std::string> headers; ///< of the final answer, names in lower case
    std::string body;
};

class Http {
public:
    virtual ~Http() = default;

    virtual bool isNetworkReachable() = 0;
    /// The response is filled in by later polls. Dropping it abandons the request.
    virtual std::shared_ptr<const HttpResponse> get(const HttpRequest& request) = 0;
    /// Moves every transfer on without waiting. The application calls it once a frame.
    virtual void poll() = 0;
};

} // namespace skillet
