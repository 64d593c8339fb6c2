/*
 * Counts the requests that reach a loopback server while game code asks for the same addresses
 * again and again. One test drives three callers every frame for a minute, one mixes asks with
 * different limits and drops a picture half way, and one leaves the map open on a challenge whose
 * countdown stays at zero. Each limit is checked from both sides where it matters: too many
 * requests mean that the pacing fails, too few that nobody asks again.
 */
#include "engine/network/PacedHttp.h"
#include "core/GameTimeManager.h"
#include "services/promotion/CustomeAdDownloader.h"
#include "services/remote/PlistVNTControler.h"
#include "support/MapTest.h"
#include "support/OnlineTest.h"
#include "support/Warnings.h"

namespace skillet {
namespace {

/// However often they ask, no more than this goes out to one address in a minute.
constexpr int mostRequestsInAMinute = static_cast<int>(60 / PacedHttp::secondsBetweenAsks) + 1;
// At 60 frames a second.
constexpr int framesInAMinute = 60 * 60;
const LoopbackServer::Answer today{.headers = {{"Date", "Mon, 02 Mar 2026 10:00:00 GMT"}}};

class PacedHttpTest : public OnlineTest {};

// The addresses form chains: the index names the file, and the list names the ads, which name the
// picture. Each answer must therefore hold the address of the next route, which is why the routes
// are made from the far end of the chain.
TEST_F(PacedHttpTest, NoCallerThatAsksEveryFrameSendsMoreThanOneRequestToAnAddressInItsTime) {
    const std::string ads = server.route(
        "/ads", {.body = plist("<key>AllowCustomAd</key><true/>" +
                               entry("ad1", "dict",
                                     entry("AdVersion", "real", "1.0") +
                                         entry("AdPriority", "integer", "1") +
                                         entry("AdSSLink", "string", server.url("/picture"))))});
    // An answer that is no picture is refused, so the promotion has a reason to ask again each
    // time.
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
             // The first call has no copy to destroy. Later ones remove the last copy, so that
             // copies do not pile up over 3600 frames.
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
        // The launch has already sent some requests, so only the growth from here on counts.
        for (const std::string& path : paths) before.push_back(server.requestsFor(path));
        for (int frame = 0; frame < framesInAMinute; ++frame) {
            ask();
            game->step();
        }
        // Leaves time for the last requests to reach the server before they are counted.
        game->run(1);
        for (std::size_t at = 0; at < paths.size(); ++at) {
            const int sent = server.requestsFor(paths[at]) - before[at];
            // The most is one request at the start and one after each full interval. If the
            // interval were 10 seconds, that would be 60 / 10 + 1 = 7, and 5 would still pass
            // below, which leaves room for answers that take time.
            EXPECT_LE(sent, mostRequestsInAMinute) << paths[at];
            EXPECT_GE(sent, mostRequestsInAMinute - 2) << paths[at] << " is asked again in time";
        }
    }
}

/// Promotions with these pictures, in this order of priority.
std::string promotions(const std::vector<std::string>& pictures) {
    // The priority is also the number in the key and in the link, counted from 1. The picture's
    // address goes into the XML as it is, so it must hold no character that needs escaping.
    std::string ads = "<key>AllowCustomAd</key><true/>";
    for (int priority = 1; const std::string& picture : pictures) {
        const std::string number = std::to_string(priority++);
        ads += "<key>ad" + number + "</key><dict><key>AdVersion</key><real>1</real>" +
               "<key>AdPriority</key><integer>" + number + "</integer><key>AdAppLink</key>" +
               "<string>https://example.org/" + number + "</string><key>AdSSLink</key><string>" +
               picture + "</string></dict>";
    }
    return "<plist><dict>" + ads + "</dict></plist>";
}

TEST_F(PacedHttpTest, AnAskWithOtherLimitsSendsNothingAndADroppedPictureIsAbandoned) {
    const Warnings warnings;
    // The list and the ads name each other, so the list's route is made empty first to learn its
    // address, and gets its real body below once the ads exist.
    const std::string list = server.route("/list", {});
    // Three mebibytes that start a second late keep this picture on its way long enough to be
    // dropped.
    server.route("/slow", {.body = std::string(3 << 20, 'x'), .delaySeconds = 1, .chunked = true});
    server.route("/ads", {.body = promotions({list, server.url("/slow"), server.url("/picture")})});
    server.route("/list", {.body = plist(entry("40", "string", server.url("/ads")))});
    launch({.settings = {.crossPromoListUrl = list}, .saved = {{"PolicyPopupApear", "false"}}});
    game->run(30);

    // The first picture is at the list's address, asked with other limits just after the list.
    ASSERT_TRUE(waitFor([&] { return !warnings.lines().empty(); }));
    EXPECT_THAT(warnings.lines().back(), ::testing::HasSubstr("neither a PNG nor a JPEG"));
    // The picture ask ended in a warning without a second request: one address, asked twice, was
    // sent for once.
    EXPECT_EQ(server.requestsFor("/list"), 1);

    // The next promotion is chosen again while its picture is still on its way.
    const auto chooseAgain = [&](int slot) {
        prefs().setInt(SharedPreferences::CurrentCustomAd, slot);
        CustomeAdDownloader::instance->start(CustomeAdDownloader::instance->StartRequest());
    };
    chooseAgain(2);
    // The slow request must have reached the server before the choice changes, or there would be
    // nothing to abandon.
    ASSERT_TRUE(waitFor([&] { return server.requestsFor("/slow") == 1; }));
    chooseAgain(3);
    ASSERT_TRUE(waitFor([&] { return server.requestsFor("/picture") == 1; }));
    EXPECT_TRUE(waitFor([&] { return server.abandonedFor("/slow") == 1; }))
        << "the dropped picture is still coming";
}

// Adds to the map fixture a server that counts the date requests.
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
    // Without this lower bound the test would also pass if the map did not ask at all.
    EXPECT_GE(sent, 1);
    EXPECT_LE(sent, mostRequestsInAMinute);
}

} // namespace
} // namespace skillet
