/// The fixture for tests in which the game talks to a loopback server.
#pragma once

#include "support/GameTest.h"
#include "support/LoopbackServer.h"

#include <chrono>
#include <thread>

namespace skillet {

class OnlineTest : public GameTest {
protected:
    static std::string plist(const std::string& entries) {
        return "<?xml version=\"1.0\"?>\n<plist version=\"1.0\">\n<dict>\n" + entries +
               "</dict>\n</plist>\n";
    }
    static std::string entry(const std::string& key, const std::string& kind,
                             const std::string& text) {
        return "<key>" + key + "</key>\n<" + kind + ">" + text + "</" + kind + ">\n";
    }

    /// Downloads take real time, which simulated frames do not.
    bool waitFor(const std::function<bool()>& condition,
                 std::chrono::milliseconds patience = std::chrono::seconds(20)) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            game->step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return condition();
    }
    /// Whether the condition stays false although the server has answered that many requests.
    bool neverAfter(const std::string& path, int requests, const std::function<bool()>& condition) {
        return waitFor([&] { return server.requestsFor(path) >= requests; }) &&
               !waitFor(condition, std::chrono::milliseconds(150));
    }

    LoopbackServer server;
};

} // namespace skillet
