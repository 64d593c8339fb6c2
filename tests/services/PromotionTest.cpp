#include "desktop/OffscreenDisplay.h"
#include "engine/draw/Image.h"
#include "harness/Progress.h"
#include "platform/DataFolder.h"
#include "services/promotion/CustomAdPopup.h"
#include "services/promotion/CustomeAdDownloader.h"
#include "services/promotion/PlistReader.h"
#include "support/OnlineTest.h"

namespace skillet {
namespace {

TEST(PlistReaderTest, KeepsTheOrderOfFirstMentionAndRejectsMalformedLists) {
    const auto load = [](const std::string& entries) {
        return PlistReader::Load("<plist><dict>" + entries + "</dict></plist>");
    };
    const PlistReader list = load("<key>z</key><true/><key>a</key><array><real>1.5</real></array>"
                                  "<key>z</key><string>x &amp; y</string>");
    ASSERT_EQ(list.entries.size(), 2U);
    EXPECT_EQ(list.entries[0].value.as<std::string>(), "x & y");
    EXPECT_EQ(list.find("a")->as<std::vector<PlistValue>>().at(0).as<float>(), 1.5f);

    std::string opening;
    std::string closing;
    for (int depth = 0; depth < 15000; ++depth) {
        opening += "<array>";
        closing += "</array>";
    }
    for (const std::string& value :
         std::vector<std::string>{"", "<date/>", "<integer>9999999999</integer>",
                                  "<real>nan</real>", "<string>", opening + closing}) {
        EXPECT_THROW(load("<key>a</key>" + value), PlistError) << value.substr(0, 30);
    }
}

class PromotionTest : public OnlineTest {
protected:
    void SetUp() override {
        const std::string list = plist(entry("40", "string", server.url("/ads")));
        options = {.size = {400, 225},
                   .settings = {.crossPromoListUrl = server.route("/list", {.body = list})},
                   .saved = {{"PolicyPopupApear", "false"}}};
        launch(options);
        game->shot(platform().files.pathOf("picture.png"));
        picture = platform().files.read("picture.png").value();
        server.route("/picture", {.body = picture});
    }

    std::string ad(int priority, const std::string& link, const std::string& version = "1.0") {
        return entry("ad" + std::to_string(priority), "dict",
                     entry("AdVersion", "real", version) +
                         entry("AdPriority", "integer", std::to_string(priority)) +
                         entry("AdAppLink", "string", link) +
                         entry("AdSSLink", "string", server.url("/picture")) +
                         (priority == 1 ? "" : "<key>IsFramed</key><false/>"));
    }
    void publish(const std::string& ads) {
        server.route("/ads", {.body = plist("<key>AllowCustomAd</key><true/>" + ads)});
    }
    void nextRun() {
        game->relaunch();
        game->run(30);
    }
    bool isReadyNextRun() {
        nextRun();
        return waitFor(CustomeAdDownloader::hasImage);
    }
    void showAndTap() {
        Scene::findComponent<CustomAdPopup>()->ShowCustomAd();
        game->run(0.5f);
        game->tap("Promotion/Link");
    }

    Simulation::Options options;
    std::string picture;
};

TEST_F(PromotionTest, ShowsOneAdPerRunInRotationAndFetchesAnImageOnlyForANewVersion) {
    publish(ad(2, "https://example.org/b") + ad(1, "https://example.org/a"));
    for (const bool framed : {true, false, true}) {
        ASSERT_TRUE(isReadyNextRun());
        showAndTap();
        EXPECT_EQ(game->see("Promotion/Framed").has_value(), framed);
        EXPECT_EQ(game->opener.urls.back(),
                  framed ? "https://example.org/a" : "https://example.org/b");
    }
    EXPECT_EQ(server.requestsFor("/picture"), 2);

    publish(ad(2, "https://example.org/b", "1.5") + ad(1, ""));
    ASSERT_TRUE(isReadyNextRun());
    EXPECT_EQ(server.requestsFor("/picture"), 3);
    EXPECT_EQ(prefs().getFloat("adVersion1"), 1.5f);
}

TEST_F(PromotionTest, AHugePictureHoldsUpNoFrameAndKeepsOnlyThePixelsThatThePopupShows) {
    // One colour compresses so well that a picture of 4096 x 4096 takes under 100 KB.
    const std::string file = platform().files.pathOf("huge.png");
    ASSERT_TRUE(OffscreenDisplay({4096, 4096}).capture({{1, 0, 0, 1}, {}}, file));
    server.route("/picture", {.body = platform().files.read("huge.png").value()});
    publish(ad(1, "") + ad(2, ""));

    // What the frames cost the game's thread: a machine busy with other tests stretches a frame's
    // real time, but not that.
    double slowest = 0;
    options.drawsEveryFrame = true;
    options.onFrameTimed = [&](const Simulation::FrameTime& frame) {
        slowest = std::max(slowest, frame.busySeconds);
    };
    launch(options);
    // Downloaded framed, then unframed, then the first again from the cache.
    for (const std::string shown : {"Promotion/Framed", "Promotion/Unframed", "Promotion/Framed"}) {
        nextRun();
        slowest = 0;
        ASSERT_TRUE(waitFor(CustomeAdDownloader::hasImage)) << shown;
        Scene::findComponent<CustomAdPopup>()->ShowCustomAd();
        game->run(1);
        EXPECT_LT(slowest, 0.05) << shown;

        const auto sighting = game->see(shown);
        ASSERT_TRUE(sighting) << shown;
        const Vec2 kept = sighting->object->get<Image>()->picture->size;
        const Vec2 onScreen = sighting->rect.size();
        EXPECT_EQ(kept.x, kept.y) << shown;
        EXPECT_NEAR(kept.y, std::min(onScreen.x, onScreen.y), 1) << shown;
        const glm::ivec2 centre(sighting->rect.centre());
        const auto& screen = dynamic_cast<const OffscreenDisplay&>(platform().display);
        EXPECT_EQ(screen.pixels().at(centre.y * static_cast<int>(options.size.x) + centre.x),
                  0xffff0000)
            << shown;
        game->tap("Promotion/Close");
    }
    EXPECT_EQ(server.requestsFor("/picture"), 2);
}

TEST_F(PromotionTest, DecliningAnAdBringsTheNextOneInTheSameRun) {
    publish(ad(1, "https://example.org/a") + ad(2, "https://example.org/b"));
    ASSERT_TRUE(isReadyNextRun());
    showAndTap();
    game->tap("Promotion/Decline");
    game->step(2);
    EXPECT_FALSE(game->see("Promotion/Frame"));
    ASSERT_TRUE(waitFor(CustomeAdDownloader::hasImage));
    showAndTap();
    EXPECT_EQ(game->opener.urls.back(), "https://example.org/b");
}

TEST_F(PromotionTest, TheMapGetsItsButtonOnceAnAdIsReady) {
    publish(ad(1, ""));
    writeProgress({.restaurant = 6, .level = 4});
    prefs().setInt("newday", 0);
    game->openScene("LevelsLayer");
    game->tap("LevelList/Close");
    EXPECT_FALSE(game->see("MoreGames/Open"));

    game->run(30);
    ASSERT_TRUE(waitFor(CustomeAdDownloader::hasImage));
    game->tap("RelaxCorner/Close"); // it opens by itself on an idle map
    game->tap("MoreGames/Open");
    game->step();
    EXPECT_TRUE(game->see("Promotion/Framed"));
}

TEST_F(PromotionTest, TheCacheSurvivesBadAnswersAndADamagedFileCountsAsMissing) {
    publish(ad(1, ""));
    ASSERT_TRUE(isReadyNextRun());

    platform().files.write("CustomAds/Ad1.jpg", "damaged");
    ASSERT_TRUE(isReadyNextRun());
    EXPECT_EQ(server.requestsFor("/picture"), 2);

    publish(ad(1, "", "2.0"));
    server.route("/picture", {.body = "<html>no picture</html>"});
    ASSERT_TRUE(isReadyNextRun());
    EXPECT_EQ(platform().files.read("CustomAds/Ad1.jpg"), picture);
    EXPECT_EQ(prefs().getFloat("adVersion1"), 1);

    server.route("/list", {.status = 503});
    ASSERT_TRUE(isReadyNextRun());
    showAndTap();
    EXPECT_FALSE(game->see("Promotion/Framed")) << "an empty link closes the popup";

    platform().files.write("CustomAdData.cad", "{\"allAdsDic\": 3");
    const int requests = server.requestsFor("/list");
    nextRun();
    EXPECT_TRUE(neverAfter("/list", requests + 1, CustomeAdDownloader::hasImage));
}

TEST_F(PromotionTest, NothingIsChosenFromAForbiddingMalformedOrOversizedDescription) {
    const std::string allowed = "<key>AllowCustomAd</key><true/>" + ad(1, "");
    int requests = 0;
    for (const std::string& body :
         {plist("<key>AllowCustomAd</key><false/>" + ad(1, "")), plist(ad(1, "")),
          plist(allowed + entry("other", "string", "no dictionary")),
          plist(allowed + std::string(1 << 20, ' '))}) {
        server.route("/ads", {.body = body});
        nextRun();
        EXPECT_TRUE(neverAfter("/ads", ++requests, CustomeAdDownloader::hasImage)) << requests;
    }
}

} // namespace
} // namespace skillet
