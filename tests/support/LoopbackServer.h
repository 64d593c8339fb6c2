/// A web server on this computer for tests to talk to. A path without a route answers 404.
#pragma once

#include <map>
#include <memory>
#include <string>

namespace skillet {

class LoopbackServer {
public:
    struct Answer {
        int status = 200;
        std::map<std::string, std::string> headers;
        std::string body;
        float delaySeconds = 0; ///< of real time; cut short when the server goes
        /// The length is not told ahead, and the body goes in pieces.
        bool chunked = false;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// Sets or replaces what a path such as "/list.xml" answers, and returns its address.
    std::string route(const std::string& path, Answer answer);
    std::string url(const std::string& path) const;
    int requestsFor(const std::string& path) const;
    /// Of those, the chunked answers whose asker hung up before the whole body went.
    int abandonedFor(const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace skillet
