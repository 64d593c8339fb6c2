/*
 * Drives the cross promotion from the downloaded list to the picture in the popup, against a local
 * server whose answers each test sets. The settings lead to /list, which names /ads, whose entries
 * name the pictures; a test publishes ads, starts the game again and waits until an image is
 * ready. Descriptions, pictures and the place in the rotation outlast a restart, so many tests
 * count requests to tell a kept file from a new download. Others feed the decoders damaged or
 * oversized pictures and watch time, memory, warnings and the folder of kept files. The writer
 * must finish before a test looks at that folder or changes it.
 */
#include "core/GameData.h"
#include "core/SharedPreferences.h"
#include "desktop/Files.h"
#include "desktop/NotFiles.h"
#include "desktop/OffscreenDisplay.h"
#include "desktop/ScratchFolder.h"
#include "engine/draw/Image.h"
#include "harness/Progress.h"
#include "platform/DataFolder.h"
#include "platform/DiskWriter.h"
#include "services/promotion/CustomAdDataHandler.h"
#include "services/promotion/CustomAdPopup.h"
#include "services/promotion/CustomeAdDownloader.h"
#include "services/promotion/PlistReader.h"
#include "services/remote/Download.h"
#include "support/OnlineTest.h"
#include "support/PictureFiles.h"
#include "support/Warnings.h"

#include <fstream>

#include <unistd.h>

namespace skillet {
namespace {

// A key mentioned twice keeps its first place but takes its last value: z stays ahead of a and
// ends up as the string. The rejected values are a missing one, an unsupported type, a number too
// large for 32 bits, a real that is not a number, an unclosed tag, and nesting 15,000 deep, which
// could exhaust the stack of a recursive reader.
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
    // The nested value is 225,000 characters long, so a failure prints only the first 30 of each
    // value.
    for (const std::string& value :
         std::vector<std::string>{"", "<date/>", "<integer>9999999999</integer>",
                                  "<real>nan</real>", "<string>", opening + closing}) {
        EXPECT_THROW(load("<key>a</key>" + value), PlistError) << value.substr(0, 30);
    }
}

/// What the process holds in memory now.
long residentBytes() {
    // The second number in statm counts resident pages, hence the page size below. Should the file
    // not open, both numbers stay 0 and so does the result.
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

namespace hostile {

using namespace pictures;
constexpr std::uint8_t comment = 0xfe;
constexpr std::uint8_t baselineFrame = 0xc0;
constexpr std::uint8_t progressiveFrame = 0xc2;
const std::string endOfImage = "\xff\xd9";

/// An honest file's tables and scans around another frame, which the scans then fall short of.
std::string aroundFrame(const std::string& frame) {
    // The honest file's frame header takes 13 bytes: marker 2, length 2, precision 1, height and
    // width 4, component count 1, and 3 for its one component. Those are cut out and the given
    // frame goes in. The start-of-image marker is dropped too, so callers put their own in front.
    const std::string honest = emptyScans(16, 2);
    const std::size_t at = honest.find("\xff\xc2");
    return honest.substr(2, at - 2) + frame + honest.substr(at + 13);
}

/// A fill byte before the frame, which sends a walk by segment lengths 49 KB on, past the end.
std::string decoyAfterTheEnd() {
    std::string file = "\xff\xd8" + aroundFrame("\xff" + frame(progressiveFrame, 20000, 20000));
    // With the fill byte, the walk takes both 0xff bytes as the marker and the next two, 0xc2 and
    // 0x00, as the length. The sum adds what stands before the frame, those two marker bytes and
    // the 0xc200 bytes that the length claims, so the decoy begins exactly where the walk lands.
    file.resize(2 + 67 + 2 + 0xc200 + 2, '\0');
    return file + frame(baselineFrame, 64, 64) + endOfImage;
}

/// Stray bytes that a walk by segment lengths reads as a segment, which brings it to a frame
/// inside a comment.
std::string decoyInAComment() {
    const std::string decoy = std::string(2, '\0') + frame(baselineFrame, 64, 64) + endOfImage;
    // The braces build a string of four chars, zeros included; a quoted literal would end at the
    // first zero. The decoder skips these bytes and counts them, and the count of 4 is what the
    // test looks for in its warning.
    return "\xff\xd8" + std::string{0, 0, 0, 4} + segment(comment, decoy) +
           aroundFrame(frame(progressiveFrame, 20000, 20000));
}

std::string fillByteBeforeTheFrame(std::string file) {
    // JPEG allows extra 0xff bytes ahead of a marker, so the result is still a valid picture and
    // has to be shown. A file without a baseline frame would make insert() throw, as find() then
    // returns npos.
    file.insert(file.find("\xff\xc0"), 1, '\xff');
    return file;
}

/// Cut in the middle of its pixels, with the end-of-image marker in a comment before them.
std::string cutShort() {
    std::string file = jpeg({.width = 256, .height = 256});
    // Goes in right behind the two bytes of the start-of-image marker. A search of the whole file
    // for the end marker is satisfied by this one, although the real end is cut off.
    file.insert(2, segment(comment, endOfImage));
    const std::size_t pixels = file.rfind("\xff\xda");
    // Halfway between the last scan header and the end: with the header at 1,000 in a file of
    // 3,000 bytes, the first 2,000 are kept.
    return file.substr(0, (pixels + file.size()) / 2);
}

/// Needs all its coefficients at once, in four full-size planes.
std::string fourPlanesOfTheLongestSide() {
    // 4096 x 4096 coefficients of 2 bytes in 4 planes come to 128 MiB, twice the 64 MiB that the
    // refusal names.
    return "\xff\xd8" + aroundFrame(frame(progressiveFrame, 4096, 4096, 4));
}

// Red, green and blue, a byte each. The braces keep the zero bytes, which a quoted literal would
// lose.
const std::string greenSample{0, '\xa0', 0};
const std::string redSample{'\xff', 0, 0};
// As the screen holds a pixel: alpha in the top byte, then red, green and blue.
constexpr std::uint32_t shownGreen = 0xff00a000;

std::string repeated(const std::string& piece, int times) {
    std::string whole;
    for (int time = 0; time < times; ++time) whole += piece;
    return whole;
}

/// Green from its colours, with these chunks before the pixels.
std::string greenPng(const std::string& before = "") {
    return png({.row = repeated(greenSample, 64), .before = before});
}

/// Of this palette, all pixels of the entry `index`.
std::string palettePng(const std::string& palette, char index, const std::string& before = "") {
    // Each palette entry takes three bytes, so greenSample alone is a palette of one. Nothing
    // checks the index here: passing 1 with that palette makes the file whose indices run past the
    // end.
    return png(
        {.colourType = 3, .palette = palette, .row = std::string(64, index), .before = before});
}

/// Compressed text ahead of the picture, each chunk of which inflates to just under 1 MiB.
std::string inflatingText(bool international, int chunks) {
    return greenPng(repeated(compressedText(international, std::string(1000000, 'a')), chunks));
}

/// A text chunk whose length claims 240 MiB, in a file of a few hundred bytes.
std::string claimingText() {
    std::string text = chunk("zTXt", "Comment");
    // A PNG chunk starts with its length in four bytes, highest first: 0x0f000009 is 240 MiB and 9
    // bytes. The count of 4 keeps the zeros in the string. The checksum covers only type and data,
    // so it still matches and the length is the one thing wrong.
    text.replace(0, 4, std::string("\x0f\0\0\x09", 4));
    return greenPng(text);
}

} // namespace hostile

/// The files in the folder of kept pictures, and the bytes that they hold.
std::pair<std::set<std::string>, std::uintmax_t> keptPictures() {
    std::pair<std::set<std::string>, std::uintmax_t> kept;
    // Pictures are written in the background, so pending writes have to reach the disk before the
    // folder is listed.
    platform().writer.finish();
    // With an error code, a folder that does not exist gives an empty listing instead of an
    // exception.
    std::error_code missing;
    for (const auto& file :
         std::filesystem::directory_iterator(platform().files.pathOf("CustomAds"), missing)) {
        kept.first.insert(file.path().filename().string());
        if (file.is_regular_file()) kept.second += file.file_size();
    }
    return kept;
}

std::set<std::string> versionEntries() {
    const auto keys = prefs().keysStartingWith("adVersion");
    return {keys.begin(), keys.end()};
}

/// What the one kept picture holds, if there is one.
std::optional<std::string> theKeptPicture() {
    const std::set<std::string> names = keptPictures().first;
    // The text stands in for a picture's bytes and equals none of them, so a comparison with the
    // expected file fails when more than one is kept.
    if (names.size() > 1) return "several pictures";
    return names.empty() ? std::nullopt : platform().files.read("CustomAds/" + *names.begin());
}

// Holds the server, the launch options and the collected warnings, with helpers to publish ads,
// start again and look at the popup. What publish() sets has no effect until the game next fetches
// the list.
class PromotionTest : public OnlineTest {
protected:
    void SetUp() override {
        // The value of key 40 is the address of the ads, so the game makes two requests before it
        // knows of any picture.
        const std::string list = plist(entry("40", "string", server.url("/ads")));
        options = {.size = {400, 225},
                   .settings = {.crossPromoListUrl = server.route("/list", {.body = list})},
                   .saved = {{"PolicyPopupApear", "false"}}};
        launch(options);
        // The game's own first screen serves as the picture, which gives a valid PNG without a
        // file beside the tests. The route can be added only after this launch.
        game->shot(platform().files.pathOf("picture.png"));
        picture = platform().files.read("picture.png").value();
        server.route("/picture", {.body = picture});
    }

    // One entry of the list. Priority 1 leaves out IsFramed and gets the default, a framed popup;
    // the others ask for the unframed one. Tests tell by the frame which ad is shown.
    std::string ad(int priority, const std::string& link, const std::string& version = "1.0",
                   const std::string& image = "/picture") {
        return entry("ad" + std::to_string(priority), "dict",
                     entry("AdVersion", "real", version) +
                         entry("AdPriority", "integer", std::to_string(priority)) +
                         entry("AdAppLink", "string", link) +
                         entry("AdSSLink", "string", server.url(image)) +
                         (priority == 1 ? "" : "<key>IsFramed</key><false/>"));
    }
    void publish(const std::string& ads) {
        server.route("/ads", {.body = plist("<key>AllowCustomAd</key><true/>" + ads)});
    }
    void nextRun() {
        game->relaunch();
        game->run(30);
    }
    /// With the files that it kept on the disk.
    bool isReadyNextRun() {
        nextRun();
        const bool ready = waitFor(CustomeAdDownloader::hasImage);
        platform().writer.finish();
        return ready;
    }
    // An image must be ready. The tap opens the ad's link, or closes the popup when the link is
    // empty.
    void showAndTap() {
        Scene::findComponent<CustomAdPopup>()->ShowCustomAd();
        game->run(0.5f);
        game->tap("Promotion/Link");
    }

    /// The colour on screen at the middle of the shown image, framed or not.
    std::uint32_t shownColour() {
        return game->see("Promotion/Framed") ? shownColour("Promotion/Framed")
                                             : shownColour("Promotion/Unframed");
    }
    std::uint32_t shownColour(const std::string& shown) {
        const auto sighting = game->see(shown);
        // Zero is fully transparent black, which matches none of the expected colours, so a popup
        // that is missing fails the comparison.
        if (!sighting) return 0;
        const glm::ivec2 centre(sighting->rect.centre());
        const auto& screen = dynamic_cast<const OffscreenDisplay&>(platform().display);
        // Pixels lie row by row: on a screen 400 wide, the point (200, 112) is number 112 * 400 +
        // 200 = 45,000. The tests that read pixels launch with drawsEveryFrame set.
        return screen.pixels().at(centre.y * static_cast<int>(options.size.x) + centre.x);
    }

    Simulation::Options options;
    std::string picture;
    Warnings warnings;
};

// Every run shows the next ad by priority, whatever the order in the list: a, b, then a again.
// Both ads name the same address, yet each has a picture of its own, which makes two requests for
// three runs.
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

    // It is b's turn again, and its version has changed, so its picture is fetched a third time.
    publish(ad(2, "https://example.org/b", "1.5") + ad(1, ""));
    ASSERT_TRUE(isReadyNextRun());
    EXPECT_EQ(server.requestsFor("/picture"), 3);
    ASSERT_TRUE(isReadyNextRun());
    EXPECT_EQ(server.requestsFor("/picture"), 3) << "the new version is kept";

    // Whatever its value, a version is kept as it came, and asks for the picture only once.
    for (const std::string version : {"-5", "3e38", "1e-30", "16777217"}) {
        publish(ad(1, "", version));
        const int before = server.requestsFor("/picture");
        ASSERT_TRUE(isReadyNextRun()) << version;
        ASSERT_TRUE(isReadyNextRun()) << version;
        EXPECT_EQ(server.requestsFor("/picture"), before + 1) << version;
    }
}

TEST_F(PromotionTest, AKeptPictureBelongsToItsPromotionAndNoOtherIsShownInItsPlace) {
    using namespace hostile;
    server.route("/green", {.body = greenPng()});
    server.route("/red", {.body = png({.row = repeated(redSample, 64)})});
    server.route("/refused", {.status = 404});
    constexpr std::uint32_t red = 0xffff0000;
    options.drawsEveryFrame = true;
    launch(options);
    // What an earlier build kept of the first promotion in its list.
    prefs().setRow("adVersion1", 1.0);
    // Version and place in the list both match the first promotion of the first step. If pictures
    // were still looked up by place, this red one would be shown where green is expected.
    platform().files.write("CustomAds/Ad1.jpg", png({.row = repeated(redSample, 64)}));

    const std::string a = "https://example.org/a";
    const std::string b = "https://example.org/b";
    struct Step {
        std::string what;
        std::string ads;
        std::string link; ///< empty when nothing may be shown
        std::uint32_t colour = 0;
    };
    // Each step starts from what the one before it left on the disk and in the rotation, so their
    // order matters. In the third, b moves from second to first place and must bring its red
    // picture along without another request.
    const std::vector<Step> steps{
        {"the first list", ad(1, a, "1.0", "/green"), a, shownGreen},
        {"another promotion, chosen next", ad(1, a, "1.0", "/green") + ad(2, b, "1.0", "/red"), b,
         red},
        {"the first dropped, the second now first", ad(1, b, "1.0", "/red"), b, red},
        {"a new first one whose picture is refused",
         ad(1, "https://example.org/c", "2.0", "/refused"), ""},
    };
    for (const Step& step : steps) {
        publish(step.ads);
        if (step.link.empty()) {
            nextRun();
            // Nothing was ever kept for c, and a's and b's pictures must not fill in for it.
            EXPECT_TRUE(neverAfter("/refused", 1, CustomeAdDownloader::hasImage)) << step.what;
            continue;
        }
        ASSERT_TRUE(isReadyNextRun()) << step.what;
        showAndTap();
        EXPECT_EQ(game->opener.urls.back(), step.link) << step.what;
        EXPECT_EQ(shownColour(), step.colour) << step.what;
    }
    // One request each over all the steps: the restarts take the pictures from the folder.
    EXPECT_EQ(server.requestsFor("/green"), 1);
    EXPECT_EQ(server.requestsFor("/red"), 1) << "the second one's picture is kept with it";
    EXPECT_FALSE(platform().files.exists("CustomAds/Ad1.jpg"));
    EXPECT_TRUE(versionEntries().empty());
}

TEST_F(PromotionTest, AListOfThousandsKeepsAHundredPromotionsInADescriptionOfBoundedSize) {
    // Padded with empty entries until the list nearly reaches the download limit. The 200 bytes
    // leave room for what publish() puts around it and the 32 for one more entry, so the list is
    // as long as it can be and still accepted.
    std::string ads;
    for (int priority = 1; priority <= 150; ++priority)
        ads += ad(priority, "https://example.org/" + std::to_string(priority));
    // Each of these takes the settings' addresses.
    for (int more = 0; ads.size() + 32 < Download::maxListBytes - 200; ++more)
        ads += "<key>e" + std::to_string(more) + "</key><dict/>";
    publish(ads);
    // The fixed part has 20 characters, so each address is 4,096 long. Written out for every entry
    // that lacks its own, the two would add 8 KB an entry to the description.
    options.settings.crossPromoStoreUrl = "https://example.org/" + std::string(4076, 's');
    options.settings.crossPromoImageUrl = "https://example.org/" + std::string(4076, 'i');
    double slowest = 0;
    options.onFrameTimed = [&](const Simulation::FrameTime& frame) {
        slowest = std::max(slowest, frame.busySeconds);
    };
    launch(options);
    // Past the hundredth, the rotation starts again.
    prefs().setInt(SharedPreferences::CurrentCustomAd, GameData::mostPromotions + 1);
    // The list has an ad with priority 101, but only a hundred are kept, so place 101 leads back
    // to the first ad.
    ASSERT_TRUE(isReadyNextRun());
    showAndTap();
    EXPECT_EQ(game->opener.urls.back(), "https://example.org/1");
    EXPECT_LE(platform().files.read("CustomAdData.cad").value().size(),
              CustomAdDataHandler::mostDescriptionBytes);
    EXPECT_LT(slowest, 0.25) << "the main thread is held by the list";
}

TEST_F(PromotionTest, ThePicturesKeptAllTogetherStayWithinTheirBoundAndTheNewestStays) {
    using namespace hostile;
    // Text that is skipped makes each picture take 3 MB.
    server.route("/picture",
                 {.body = greenPng(repeated(
                      chunk("tEXt", std::string("a\0", 2) + std::string(999'000, 'b')), 3))});
    // Seven pictures of 3 MB make about 21 MB, of which the bound lets at least four stay.
    std::string seven;
    for (int priority = 1; priority <= 7; ++priority)
        seven += ad(priority, "https://example.org/" + std::to_string(priority));
    publish(seven);
    ASSERT_TRUE(isReadyNextRun());
    for (int next = 2; next <= 7; ++next) {
        // An ad has to be on screen to be declined, and declining it fetches the next, so after
        // six rounds all seven have been downloaded.
        Scene::findComponent<CustomAdPopup>()->ShowCustomAd();
        game->run(0.5f);
        game->tap("Promotion/Decline");
        game->step(2);
        ASSERT_TRUE(waitFor(CustomeAdDownloader::hasImage)) << next;
    }
    const auto [names, bytes] = keptPictures();
    EXPECT_LE(bytes, CustomeAdDownloader::mostKeptBytes);
    EXPECT_GE(names.size(), 4U);
    const int asked = server.requestsFor("/picture");
    // The seventh has arrived but was not shown, so it is wanted again. It has to come from the
    // folder, which shows that making room removed older pictures and not the latest.
    ASSERT_TRUE(isReadyNextRun());
    EXPECT_EQ(server.requestsFor("/picture"), asked) << "the newest is kept";
}

TEST_F(PromotionTest, AHugePictureHoldsUpNoFrameAndKeepsOnlyThePixelsThatThePopupShows) {
    // One colour compresses so well that a picture of 4096 x 4096 takes under 100 KB.
    const std::string file = platform().files.pathOf("huge.png");
    // Fills the whole picture with opaque red, the colour that is looked for on screen below.
    ASSERT_TRUE(OffscreenDisplay({4096, 4096}).capture({{1, 0, 0, 1}, {}}, file));
    server.route("/picture", {.body = platform().files.read("huge.png").value()});
    publish(ad(1, "https://example.org/a") + ad(2, "https://example.org/b"));

    // What the frames cost the game's thread: a machine busy with other tests stretches a frame's
    // real time, but not that.
    double slowest = 0;
    // And their real time, in which a wait for the decoding shows although it costs the thread
    // nothing: a frame that waits lasts for most of the decoding. A busy machine stretches the odd
    // frame too, and the decoding with it, so that a frame stalls only against its own run: the
    // usual frame, and the time that the picture took to come. A wait stalls every run.
    std::vector<double> seconds;
    int stalledRuns = 0;
    options.drawsEveryFrame = true;
    options.onFrameTimed = [&](const Simulation::FrameTime& frame) {
        slowest = std::max(slowest, frame.busySeconds);
        seconds.push_back(frame.seconds);
    };
    launch(options);
    // Downloaded framed, then unframed, then the first again from the cache.
    for (const std::string shown : {"Promotion/Framed", "Promotion/Unframed", "Promotion/Framed"}) {
        nextRun();
        // Forgets the frames of the start itself; only those from the wait for the picture to the
        // shown popup are judged.
        slowest = 0;
        seconds.clear();
        const auto asked = std::chrono::steady_clock::now();
        ASSERT_TRUE(waitFor(CustomeAdDownloader::hasImage)) << shown;
        const std::chrono::duration<double> coming = std::chrono::steady_clock::now() - asked;
        Scene::findComponent<CustomAdPopup>()->ShowCustomAd();
        game->run(1);
        EXPECT_LT(slowest, 0.05) << shown;
        // A copy, because finding the median reorders the list. nth_element puts only the middle
        // value in its place, which is enough here.
        std::vector<double> sorted = seconds;
        std::ranges::nth_element(sorted, sorted.begin() + std::ssize(sorted) / 2);
        // With a usual frame of 1 ms and a picture that took 0.3 s, the candidates are 0.02, 0.05
        // and 0.15 s, so a frame counts as stalled above 0.15 s.
        const double stalled = std::max({20 * sorted[sorted.size() / 2], 0.05, coming.count() / 2});
        if (std::ranges::any_of(seconds, [&](double frame) { return frame > stalled; }))
            ++stalledRuns;

        const auto sighting = game->see(shown);
        ASSERT_TRUE(sighting) << shown;
        // The picture held in memory must have been scaled down from 4096 to the shorter side of
        // its place on screen, give or take a pixel.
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
    // A frame that waits for the decoder would do so in all three runs; up to two are put down to
    // a busy machine.
    EXPECT_LT(stalledRuns, 3);
    EXPECT_EQ(server.requestsFor("/picture"), 2);
}

TEST_F(PromotionTest, QuittingAbandonsADecodingAtOnce) {
    // Within every limit, yet it takes the decoder a second or so.
    server.route("/picture", {.body = pictures::emptyScans(4096, 250)});
    publish(ad(1, ""));
    const auto since = [](std::chrono::steady_clock::time_point start) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // The first run measures how long the decoding takes on this machine, from the request to the
    // finished image, as a yardstick for the quit.
    nextRun();
    ASSERT_TRUE(waitFor([&] { return server.requestsFor("/picture") == 1; }));
    auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(waitFor(CustomeAdDownloader::hasImage));
    const double decoding = since(start);

    // Same picture under a new version, so it is fetched and decoded once more instead of being
    // taken from the folder.
    publish(ad(1, "", "2.0"));
    nextRun();
    ASSERT_TRUE(waitFor([&] { return server.requestsFor("/picture") == 2; }));
    // Lets the answer arrive and the decoding begin. The check after it makes sure that the
    // decoding is still going on; otherwise the quit would have nothing to abandon.
    game->step(2);
    ASSERT_FALSE(CustomeAdDownloader::hasImage());
    start = std::chrono::steady_clock::now();
    // Destroys the game while the picture is being decoded. If a full decoding takes 1.2 s, this
    // must be over within 0.3 s.
    game.reset();
    const double quitting = since(start);
    EXPECT_LT(quitting, 1);
    EXPECT_LT(quitting, decoding / 4) << "decoding took " << decoding << " s";
}

TEST_F(PromotionTest, TheDecodersJudgeEachPictureAndARefusedOneIsLoggedAndNeverKept) {
    using namespace hostile;
    struct Case {
        std::string what;
        std::string bytes;
        std::string refusal; ///< empty for one that shows
        std::uint32_t colour = 0;
    };
    const std::uint32_t green = 0xff00ff00;
    // Each case is a picture and either part of the warning that refuses it or the colour it
    // shows. The two with inks give the same green: full cyan and yellow, stored once as they are
    // and once inverted, as Adobe files have them.
    const std::vector<Case> cases{
        {"a decoy frame after the end", decoyAfterTheEnd(), "20000 x 20000 is over 4096"},
        {"a decoy frame in a comment", decoyInAComment(), "4 extraneous bytes"},
        {"a fill byte before the frame", fillByteBeforeTheFrame(jpeg({})), "", 0xff00a000},
        {"cut short", cutShort(), "Premature end"},
        {"inks", jpeg({.colour = {255, 0, 255, 0}, .inks = true, .adobe = false}), "", green},
        {"inverted inks", jpeg({.colour = {0, 255, 0, 255}, .inks = true}), "", green},
        {"40,000 scans", emptyScans(4096, 40000), "more than 256 scans"},
        {"four planes of 4096", fourPlanesOfTheLongestSide(), "more than 64 MiB"},
        {"in passes", interlacedPng(300, 200, {0, 0, 255, 255}), "", 0xff0000ff},
        {"a PNG too wide", interlacedPng(4097, 1, {0, 0, 255, 255}), "exceeds user limit"},
        // Chunks that do not change what is drawn are not read, only checked.
        {"990 zTXt of 1 MiB", inflatingText(false, 990), "", shownGreen},
        {"300 iTXt of 1 MiB", inflatingText(true, 300), "", shownGreen},
        {"a colour profile that is not one", greenPng(chunk("iCCP", std::string("p\0\0junk", 7))),
         "", shownGreen},
        {"a palette with transparency",
         palettePng(greenSample + redSample, 0, chunk("tRNS", "\xff\0")), "", shownGreen},
        {"a palette of two, a bit to a pixel",
         png({.depth = 1,
              .colourType = 3,
              .palette = redSample + greenSample,
              .row = std::string(8, '\xff')}),
         "", shownGreen},
        // Damage that libpng would make do with, in what changes the pixels and around them.
        // libpng gave a chunk longer than its limit the memory that it claimed, and read it.
        {"a text chunk claiming 240 MiB", claimingText(), "bytes: zTXt: chunk data is too large"},
        {"a text chunk of 1.5 MiB", greenPng(chunk("tEXt", "a\0" + std::string(3 << 19, 'b'))),
         "tEXt: chunk data is too large"},
        {"a damaged text chunk", withBadChecksum(greenPng(chunk("tEXt", "a\0b")), "tEXt"),
         "tEXt: CRC error"},
        {"a damaged palette transparency",
         withBadChecksum(palettePng(greenSample, 0, chunk("tRNS", std::string(1, '\0'))), "tRNS"),
         "tRNS: CRC error"},
        {"a damaged colour key",
         withBadChecksum(greenPng(chunk("tRNS", std::string{0, 0, 0, '\xa0', 0, 0})), "tRNS"),
         "tRNS: CRC error"},
        {"transparency past the palette",
         palettePng(greenSample, 0, chunk("tRNS", std::string(2, '\0'))), "tRNS: invalid"},
        {"indices past the palette", palettePng(greenSample, 1), "index is past the palette"},
        {"a damaged end chunk", withBadChecksum(greenPng(), "IEND"), "IEND: CRC error"},
        {"garbage after the pixels",
         png({.row = repeated(greenSample, 64), .after = std::string(16, '\xee')}), "out of range"},
        {"no end chunk", png({.row = repeated(greenSample, 64), .after = ""}),
         "the file ends early"},
    };
    options.drawsEveryFrame = true;
    launch(options);
    // The bytes of the last picture that was shown, empty until there is one. A refused download
    // has to leave the kept file exactly so.
    std::optional<std::string> kept;
    for (int version = 1; const Case& test : cases) {
        // A version of its own for each case makes the game ask again; otherwise it would go on
        // with the picture it has.
        publish(ad(1, "", std::to_string(version++)));
        server.route("/picture", {.body = test.bytes});
        // Warnings pile up over all cases, so a new refusal shows as a count above this one.
        const std::size_t warned = warnings.lines().size();
        nextRun();
        const auto start = std::chrono::steady_clock::now();
        const long before = residentBytes();
        long most = before;
        const bool judged = waitFor(
            [&] {
                // Memory is sampled each time the condition is polled, so the peak is the highest
                // of those samples. It is compared with the use just before, which leaves out what
                // earlier cases took.
                most = std::max(most, residentBytes());
                return CustomeAdDownloader::hasImage() || warnings.lines().size() > warned;
            },
            std::chrono::seconds(10));
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Without a limit on the scans, the 40,000 of them kept the decoder busy for over a minute.
        EXPECT_LT(seconds, 5) << test.what;
        // The 990 zTXt chunks took 945 MiB when their text was kept.
        EXPECT_LT(most - before, 128L << 20) << test.what;
        // Goes on with the next case instead of ending the test, so one run reports every picture
        // that is judged wrongly.
        if (!judged) {
            ADD_FAILURE() << test.what << " is neither shown nor refused";
            continue;
        }

        if (test.refusal.empty()) {
            if (!CustomeAdDownloader::hasImage()) {
                ADD_FAILURE() << test.what << " is refused: " << warnings.lines().back();
                continue;
            }
            Scene::findComponent<CustomAdPopup>()->ShowCustomAd();
            game->run(0.5f);
            const std::uint32_t shown = shownColour("Promotion/Framed");
            // Compares alpha and the three colours one byte at a time, because a JPEG may be off a
            // little: green 160 passes from 158 to 162.
            for (const int shift : {0, 8, 16, 24}) {
                EXPECT_NEAR(shown >> shift & 0xff, test.colour >> shift & 0xff, 2)
                    << test.what << std::hex << " shows " << shown;
            }
            kept = test.bytes;
        } else {
            EXPECT_FALSE(CustomeAdDownloader::hasImage()) << test.what << " is shown";
            EXPECT_THAT(warnings.lines(), ::testing::Contains(::testing::HasSubstr(test.refusal)))
                << test.what;
        }
        // Compared inside EXPECT_TRUE so that a failure does not print the bytes of whole
        // pictures.
        EXPECT_TRUE(theKeptPicture() == kept) << test.what << " is kept";
    }
}

TEST_F(PromotionTest, AKeptPictureThatIsRefusedIsDroppedAndNotReadAgain) {
    publish(ad(1, ""));
    ASSERT_TRUE(isReadyNextRun());
    const std::string kept = "CustomAds/" + *keptPictures().first.begin();
    // Begins with the bytes of a real JPEG, so its start does not give it away and the decoder has
    // to refuse it.
    platform().files.write(kept, hostile::decoyInAComment());
    server.route("/picture", {.status = 404});
    nextRun();
    // The second request proves that the refused file was given up and a new one asked for; the
    // server then has none to give.
    ASSERT_TRUE(waitFor([&] { return server.requestsFor("/picture") == 2; }));
    game->run(1);
    EXPECT_FALSE(CustomeAdDownloader::hasImage());
    EXPECT_FALSE(platform().files.exists(kept));
    // Exactly one refusal: the kept file was decoded once, and not tried again after the failed
    // download.
    EXPECT_EQ(std::ranges::count_if(warnings.lines(),
                                    [](std::string_view line) {
                                        return line.starts_with("Refused a downloaded picture");
                                    }),
              1);

    // Offline, from the kept description: nothing is left to refuse.
    server.route("/list", {.status = 503});
    const std::size_t warned = warnings.lines().size();
    nextRun();
    EXPECT_TRUE(neverAfter("/list", 2, CustomeAdDownloader::hasImage));
    EXPECT_EQ(warnings.lines().size(), warned);
}

TEST_F(PromotionTest, DecliningAnAdBringsTheNextOneInTheSameRun) {
    publish(ad(1, "https://example.org/a") + ad(2, "https://example.org/b"));
    ASSERT_TRUE(isReadyNextRun());
    showAndTap();
    game->tap("Promotion/Decline");
    // Two frames are enough for the popup to go; the next picture then comes without a restart.
    game->step(2);
    EXPECT_FALSE(game->see("Promotion/Frame"));
    ASSERT_TRUE(waitFor(CustomeAdDownloader::hasImage));
    showAndTap();
    EXPECT_EQ(game->opener.urls.back(), "https://example.org/b");
}

TEST_F(PromotionTest, AListThatNamesFewerAdsRemovesTheKeptPicturesOfTheRestAndOfEarlierBuilds) {
    const auto link = [](int priority) {
        return "https://example.org/" + std::to_string(priority);
    };
    publish(ad(1, link(1)));
    ASSERT_TRUE(isReadyNextRun());
    const std::string first = *keptPictures().first.begin();
    std::string nine;
    for (int priority = 1; priority <= 9; ++priority) nine += ad(priority, link(priority));
    publish(nine);
    ASSERT_TRUE(isReadyNextRun());
    // Eight declines bring up ads 2 to 9, so with the first one's picture nine files are kept.
    for (int cycle = 0; cycle < 8; ++cycle) {
        Scene::findComponent<CustomAdPopup>()->ShowCustomAd();
        game->run(0.5f);
        game->tap("Promotion/Decline");
        game->step(2);
        ASSERT_TRUE(waitFor(CustomeAdDownloader::hasImage));
    }
    const std::set<std::string> nineKept = keptPictures().first;
    ASSERT_EQ(nineKept.size(), 9U);
    const int asked = server.requestsFor("/picture");

    // Files that the game never names so, and a link out of the folder, stay as they are. What
    // earlier builds kept by the place in the list goes, in the folder and in the save.
    const ScratchFolder outside;
    const std::string elsewhere = outside.write("kept.jpg", picture);
    // Near misses of the names that the game gives its pictures: a leading zero, another
    // extension, a minus sign, capital letters. A clean-up that matched names loosely would delete
    // them.
    const std::set<std::string> strangers{"Ad05.jpg",
                                          "Ad3.png",
                                          "Ad-4.jpg",
                                          "notes.txt",
                                          "0123456789abcdef.png",
                                          "0123456789ABCDEF.jpg"};
    for (const std::string& name : strangers) platform().files.write("CustomAds/" + name, "x");
    for (const std::string name :
         {"Ad1.jpg", "Ad12.jpg", "Ad6.jpg.part", "0123456789abcdef.jpg.part"})
        platform().files.write("CustomAds/" + name, picture);
    for (const std::string key : {"adVersion1", "adVersion12"}) {
        prefs().setRow(key, 1.0);
    }
    // Any kept picture but the first one's. It is replaced by a link that has a name of the game's
    // own, and its ad is no longer in the next list, so the name alone would have it removed.
    const std::string linked =
        *std::ranges::find_if(nineKept, [&](const std::string& name) { return name != first; });
    platform().writer.finish();
    std::filesystem::remove(platform().files.pathOf("CustomAds/" + linked));
    std::filesystem::create_symlink(elsewhere, platform().files.pathOf("CustomAds/" + linked));

    // Eight of the nine ads disappear from the list. Of their files only the one turned into a
    // link may remain.
    publish(ad(1, link(1)));
    nextRun();
    ASSERT_TRUE(waitFor(CustomeAdDownloader::hasImage));
    std::set<std::string> left = strangers;
    left.insert({first, linked});
    EXPECT_EQ(keptPictures().first, left);
    EXPECT_TRUE(platform().files.read("CustomAds/" + first) == picture);
    EXPECT_TRUE(readFile(elsewhere) == picture) << "the file that a link leads to stays";
    EXPECT_TRUE(versionEntries().empty());
    EXPECT_EQ(server.requestsFor("/picture"), asked) << "the first one's picture is kept";

    // Nor does the game reach through a folder that leads elsewhere.
    std::filesystem::remove_all(platform().files.pathOf("CustomAds"));
    std::filesystem::create_symlink(outside.path(), platform().files.pathOf("CustomAds"));
    // The new version forces a download, so the game has a picture to store while its folder is a
    // link. The picture must still be shown, but not written to the linked folder.
    publish(ad(1, link(1), "2.0"));
    nextRun();
    ASSERT_TRUE(waitFor(CustomeAdDownloader::hasImage));
    EXPECT_TRUE(readFile(elsewhere) == picture) << "the file that a link leads to stays";
    EXPECT_FALSE(std::filesystem::exists(outside / first)) << "nothing is kept through it";
}

// Puts each thing that is not a regular file first where the description belongs and then where
// the picture does. The game has to start normally, move the obstacle aside under a new name and
// write its own file there.
TEST_F(PromotionTest, WhateverStandsWhereTheDescriptionOrAPictureIsKeptGivesWayToTheFile) {
    publish(ad(1, ""));
    ASSERT_TRUE(isReadyNextRun());
    const std::string kept = "CustomAds/" + *keptPictures().first.begin();
    for (const std::string& name : {std::string("CustomAdData.cad"), kept}) {
        for (const auto& [kind, make] : notFiles()) {
            const std::string what = kind + " as " + name;
            const std::string path = platform().files.pathOf(name);
            // Both places are cleared for every round, so that only the thing made below stands in
            // the way and both the description and the picture have to be written anew.
            std::filesystem::remove_all(platform().files.pathOf("CustomAds"));
            std::filesystem::remove_all(platform().files.pathOf("CustomAdData.cad"));
            std::filesystem::create_directories(platform().files.pathOf("CustomAds"));
            make(path);
            // Opening a named pipe to read can block until something writes to it, hence a limit
            // on each round.
            const Deadline noWait(std::chrono::seconds{20});
            ASSERT_TRUE(isReadyNextRun()) << what;
            // symlink_status looks at the entry itself. A link that leads to a regular file would
            // pass with status(), although the game had not replaced it.
            EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)))
                << what;
            const auto aside = std::filesystem::symlink_status(path + ".damaged-1");
            EXPECT_TRUE(std::filesystem::exists(aside) && !std::filesystem::is_regular_file(aside))
                << what << " is set aside";
            // A file here would mean that the game wrote through a dangling link and so created
            // its target.
            EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path + ".gone")))
                << what << ": nothing is made through a link";
            // Removed so that the next round's obstacle gets the number 1 again.
            std::filesystem::remove_all(path + ".damaged-1");
            std::filesystem::remove(path + ".pipe");
        }
    }
}

TEST_F(PromotionTest, TheMapGetsItsButtonOnceAnAdIsReady) {
    publish(ad(1, ""));
    writeProgress({.restaurant = 6, .level = 4});
    prefs().setInt(SharedPreferences::newday, 0);
    game->openScene("LevelsLayer");
    game->tap("LevelList/Close");
    // No picture has been fetched yet, so the map must not offer a button that would have nothing
    // to show.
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

    const std::string kept = "CustomAds/" + *keptPictures().first.begin();
    // Not a picture at all. The version on record still matches, so only a look at the file itself
    // can bring about the second request.
    platform().files.write(kept, "damaged");
    ASSERT_TRUE(isReadyNextRun());
    EXPECT_EQ(server.requestsFor("/picture"), 2);

    publish(ad(1, "", "2.0"));
    // Answered with success but no picture. The old one must still be shown and stay on the disk
    // unchanged.
    server.route("/picture", {.body = "<html>no picture</html>"});
    ASSERT_TRUE(isReadyNextRun());
    EXPECT_EQ(platform().files.read(kept), picture);
    // With its own version, so that the next start asks again.
    server.route("/picture", {.body = picture});
    ASSERT_TRUE(isReadyNextRun());
    // One for the first picture, one for the damaged file, one answered by the page and one that
    // succeeds. The fourth comes only if the failed update was not recorded as version 2.0.
    EXPECT_EQ(server.requestsFor("/picture"), 4);

    // Without a list the game falls back on the description it kept, and the ad still appears.
    server.route("/list", {.status = 503});
    ASSERT_TRUE(isReadyNextRun());
    showAndTap();
    EXPECT_FALSE(game->see("Promotion/Framed")) << "an empty link closes the popup";

    // Cut off and of the wrong type. With the list still refused there is no other source, so no
    // ad may be chosen, and the start must survive reading it.
    platform().files.write("CustomAdData.cad", "{\"allAdsDic\": 3");
    const int requests = server.requestsFor("/list");
    nextRun();
    EXPECT_TRUE(neverAfter("/list", requests + 1, CustomeAdDownloader::hasImage));
}

TEST_F(PromotionTest, NothingIsChosenFromAForbiddingMalformedOrOversizedDescription) {
    const std::string allowed = "<key>AllowCustomAd</key><true/>" + ad(1, "");
    // Starts at zero because no ads were fetched by the launch in SetUp; each body adds one
    // request.
    int requests = 0;
    // One list forbids ads, one does not say that they are allowed, one has an entry that is no
    // dictionary, and one is valid but padded with 1 MiB of spaces, so only its size can rule it
    // out.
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
