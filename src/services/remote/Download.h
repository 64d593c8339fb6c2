/// One HTTP download, for a routine to wait on. Dropping it abandons the request.
///
///     const Download list(url, timeoutSeconds);
///     AWAIT(list.finished());
#pragma once

#include "engine/Services.h"
#include "engine/routines/Routine.h"
#include "platform/Http.h"

namespace skillet {

class Download {
public:
    /// No property list that the game reads comes near this.
    static constexpr std::size_t maxListBytes = 256 << 10;

    Download(std::string url, float timeoutSeconds, std::size_t maxBytes = maxListBytes)
        : response_(platform().http.get({std::move(url), timeoutSeconds, maxBytes})) {}

    Wait finished() const {
        return Wait::until([response = response_] { return response->done; });
    }
    bool failed() const { return !response_->error.empty(); }
    const std::string& error() const { return response_->error; }
    const std::string& body() const { return response_->body; }

private:
    std::shared_ptr<const HttpResponse> response_;
};

} // namespace skillet
