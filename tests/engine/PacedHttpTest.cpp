#include "engine/network/PacedHttp.h"
#include "core/GameTimeManager.h"
#include "services/promotion/CustomeAdDownloader.h"
#include "services/remote/PlistVNTControler.h"
#include "support/MapTest.h"
#include "support/OnlineTest.h"

namespace skillet {
namespace {

/// However often they ask, no more than this goes out to one address in a minute.
constexpr int mostRequestsInAMinute = static_cast<int>(60 / PacedHttp::secondsBetweenAsks) + 1;
constexpr int framesInAMinute = 60 * 60;
const LoopbackServer::Answer today{.headers = {{"Date", "Mon, 02 Mar 2026 10:00:00 GMT"}}};

class PacedHttpTest : public OnlineTest {};

TEST_F(PacedHttpTest, NoCallerThatAsksEveryFrameSendsMoreThanOneRequestToAnAddressInItsTime) {
    const std::string ads = server.route(
        "/ads", {.body = plist("<key>AllowCustomAd</key><true/>" +
                               entry("ad1", "dict",
                                     entry("AdVersion", "real", "1.0") +
                                         entry("AdPriority", "integer", "1") +
                                         entry("AdSSLink", "string", server.url("/picture"))))});
    server.route("/picture", {.body = "no picture at all"});
    server.route("/file", {.body = plist(entry("rateCounter", "integer", "3"))});
    launch(
        {.settings = {.dateCheckUrl = server.route("/date", today),
                      .remoteConfigIndexUrl = server.route(
                          "/index", {.body = plist(entry("204", "string", server.url("/file")))}),
                      .crossPromoListUrl =
                          server.route("/list", {.body = plist(entry("40", "string", ads))})},
         .saved = {{"PolicyPopupApear", "false"}}});
    // The promotion asks for its list half a minute after the start, and for the picture then.
    ASSERT_TRUE(waitFor([&] { return server.requestsFor("/picture") == 1; }));
    const Ref<SceneObject> configuration = PlistVNTControler::instance->object();

    struct Caller {
        std::string_view what;
        std::vector<std::string> paths;
        std::function<void()> ask;
    };
    Ref<SceneObject> lastCopy;
    const Caller callers[] = {
        {"the date check", {"/date"}, [] { GameTimeManager::instance->CheckTimeWithServer(); }},
        {"the remote configuration, created again",
         {"/index", "/file"},
         [&] {
             if (lastCopy) lastCopy->destroy();
             lastCopy = Scene::instantiate(configuration.get());
         }},
        {"the promotion's picture, which is refused and so never kept",
         {"/picture"},
         [] {
             CustomeAdDownloader::instance->start(CustomeAdDownloader::instance->StartRequest());
         }},
    };
    for (const auto& [what, paths, ask] : callers) {
        SCOPED_TRACE(what);
        std::vector<int> before;
        for (const std::string& path : paths) before.push_back(server.requestsFor(path));
        for (int frame = 0; frame < framesInAMinute; ++frame) {
            ask();
            game->step();
        }
        game->run(1);
        for (std::size_t at = 0; at < paths.size(); ++at) {
            const int sent = server.requestsFor(paths[at]) - before[at];
            EXPECT_LE(sent, mostRequestsInAMinute) << paths[at];
            EXPECT_GE(sent, mostRequestsInAMinute - 2) << paths[at] << " is asked again in time";
        }
    }
}

/// Answers at once with the limits that it was asked with.
class NetworkThatEchoesLimits : public Http {
public:
    int sent = 0;

    bool isNetworkReachable() override { return true; }
    std::shared_ptr<const HttpResponse> get(const HttpRequest& request) override {
        ++sent;
        return std::make_shared<const HttpResponse>(HttpResponse{
            .done = true,
            .body = fmt::format("{} s, {} bytes", request.timeoutSeconds, request.maxBytes)});
    }
    void poll() override {}
};

TEST(PacedHttp, GivesNoAskTheAnswerOfAnAskWithOtherLimits) {
    NetworkThatEchoesLimits network;
    PacedHttp paced(network, [] { return 0.0; });
    const std::string address = "http://127.0.0.1/list";
    const HttpRequest asks[]{{address, 5, 4 << 20}, {address, 5, 1024}, {address, 1, 4 << 20}};
    for (const HttpRequest& ask : asks) {
        EXPECT_EQ(paced.get(ask)->body,
                  fmt::format("{} s, {} bytes", ask.timeoutSeconds, ask.maxBytes));
    }
    EXPECT_EQ(network.sent, 3);
    // The same limits again within the time get the earlier answer.
    EXPECT_EQ(paced.get(asks[1])->body, "5 s, 1024 bytes");
    EXPECT_EQ(network.sent, 3);
}

class PacedChallengesTest : public MapTest {
protected:
    LoopbackServer server;
};

TEST_F(PacedChallengesTest, AChallengeDayThatNeverEndsOnTheMapAsksTheDateServerOnlyNowAndThen) {
    // The end is changed after the start, which would cut it to a day. So only the pacing holds
    // back the map, which asks again as each answer comes while its countdown shows zero.
    openMap({.level = 14, .tier = 2},
            {{"C_DayCount", 1}, {"C_CurrrentEndDate", "9999-12-31 23:59:59"}},
            {.settings = {.dateCheckUrl = server.route("/date", today)}});
    const int before = server.requestsFor("/date");
    game->run(60);
    const int sent = server.requestsFor("/date") - before;
    EXPECT_GE(sent, 1);
    EXPECT_LE(sent, mostRequestsInAMinute);
}

} // namespace
} // namespace skillet
