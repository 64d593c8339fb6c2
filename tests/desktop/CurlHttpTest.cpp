/*
 * Runs the HTTP client against a server on this machine and checks redirects, failures, the limit
 * on size, and timeouts. A call to get only begins a request and hands back a response that later
 * calls to poll fill in, so several can be under way on one client. Errors come as text in the
 * response, and an empty text means success.
 */
#include "desktop/CurlHttp.h"

#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace skillet {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class CurlHttpTest : public testing::Test {
protected:
    HttpResponse fetch(const HttpRequest& request) {
        const auto response = http.get(request);
        // Polls until done is set, which failures do as well. There is no limit of its own here; a
        // request that never ends is left to its timeout.
        for (; !response->done; http.poll()) std::this_thread::sleep_for(1ms);
        return *response;
    }
    // Registers the hop and returns its address. X-Hop marks the headers of the hop, so a test can
    // see whether they leak into the final answer.
    std::string redirect(const std::string& path, const std::string& target) {
        return server.route(path,
                            {.status = 302, .headers = {{"Location", target}, {"X-Hop", "1"}}});
    }

    LoopbackServer server;
    CurlHttp http;
};

TEST_F(CurlHttpTest, FollowsRedirectsAndReportsOnlyTheFinalAnswer) {
    // The odd capitals show that header names are stored in lower case.
    server.route("/end", {.headers = {{"DaTe", "today"}}, .body = "soup"});
    const HttpResponse response = fetch({redirect("/start", "/end")});
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.body, "soup");
    EXPECT_EQ(response.headers.at("date"), "today");
    EXPECT_FALSE(response.headers.contains("x-hop"));
}

TEST_F(CurlHttpTest, FailsOnBadStatusesAddressesAndRedirects) {
    // The server is a temporary and is gone after this statement, so nothing listens at the
    // address any more.
    const std::string refused = LoopbackServer().url("/");
    for (const std::string& url :
         {std::string(), std::string("file:///etc/passwd"), refused, server.url("/missing"),
          redirect("/file", "file:///etc/passwd"), redirect("/loop", "/loop")}) {
        const HttpResponse response = fetch({url});
        EXPECT_NE(response.error, "") << url;
        EXPECT_EQ(response.body, "") << url;
    }
}

TEST_F(CurlHttpTest, BoundsAnAnswerWhetherOrNotItTellsItsLength) {
    // A chunked answer does not announce its length, so the limit has to hold while the body
    // arrives. Exactly 1000 bytes still fit a limit of 1000.
    for (const bool chunked : {false, true}) {
        const std::string url =
            server.route("/", {.body = std::string(1000, 'x'), .chunked = chunked});
        EXPECT_EQ(fetch({.url = url, .maxBytes = 1000}).error, "");
        EXPECT_THAT(fetch({.url = url, .maxBytes = 999}).error, HasSubstr("too long"));
    }
}

TEST_F(CurlHttpTest, AStalledServerHoldsUpNothingElse) {
    const auto start = std::chrono::steady_clock::now();
    const std::string stalled = server.route("/stalled", {.delaySeconds = 60});
    {
        // Destroyed at the end of the block with its request still waiting, which must not hold up
        // the test.
        CurlHttp leaving;
        const auto waiting = leaving.get({.url = stalled, .timeoutSeconds = 60});
        http.get({.url = stalled, .timeoutSeconds = 60});
        EXPECT_THAT(fetch({.url = stalled, .timeoutSeconds = 0.1f}).error, HasSubstr("Timeout"));
        EXPECT_EQ(fetch({server.route("/quick", {.body = "ok"})}).body, "ok");
    }
    // Far below the 60 seconds of the stalled requests, so waiting for even one of them to end
    // would show.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 20s);
}

} // namespace
} // namespace skillet
