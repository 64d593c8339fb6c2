/*
 * Checks how downloaded settings become preferences, using a loopback server in place of the web.
 * A launch fetches an index, takes from it the address of a file, and fetches that. The tests wait
 * for the static flag that reports the outcome as written and then read the rate counter, whose
 * value tells a file that was read from a fallback or from no change.
 */
#include "core/SharedPreferences.h"
#include "desktop/FileLog.h"
#include "desktop/Files.h"
#include "desktop/ScratchFolder.h"
#include "services/remote/Download.h"
#include "services/remote/PlistVNTControler.h"
#include "support/OnlineTest.h"

namespace skillet {
namespace {

using Entries = PlistDataBinary::Entries;

TEST(PlistDataBinaryTest, PairsKeysWithValuesByPosition) {
    const auto split = PlistDataBinary::ManipulateXMLString;
    // The dict is left open so that each case can append its second pair. The spaces around the
    // key must be trimmed.
    const std::string first = "<dict><key> a </key><string>x</string>\n";
    EXPECT_EQ(split(first + "<key>b</key><integer>7</integer></dict>"),
              (Entries{{"a", "x"}, {"b", "7"}}));
    // An empty string takes over the value before it, so b becomes x.
    EXPECT_EQ(split(first + "<key>b</key><string></string></dict>"),
              (Entries{{"a", "x"}, {"b", "x"}}));
    // Two keys with one usable value cannot be paired, so the result is empty, as it is for a
    // repeated key below.
    EXPECT_FALSE(split("<key>a</key><true/><key>b</key><string>y</string>"));
    EXPECT_FALSE(split(first + "<key>a</key><string>y</string>"));
}

class RemoteConfigurationTest : public OnlineTest {
protected:
    // Differs from the counters 3, 5 and 9 expected below, so finding it again proves that nothing
    // was written. Each launch saves it anew, which keeps one step's result from passing for the
    // next one's.
    static constexpr int earlierRateCounter = 77;

    void launchWithIndex(LoopbackServer::Answer index) {
        launch({.settings = {.remoteConfigIndexUrl = server.route("/index", std::move(index))},
                .saved = {{"RateCounter", earlierRateCounter}}});
    }
    void launchWithAddress(const std::string& address) {
        launchWithIndex({.body = plist(entry("204", "string", address))});
    }
    void launchWithFile(LoopbackServer::Answer file) {
        launchWithAddress(server.route("/file", std::move(file)));
    }
    static bool written() { return PlistVNTControler::plistdownloaded; }
    int rateCounterOnceWritten() {
        // No test expects -1, so a wait that runs out fails the comparison.
        return waitFor(written) ? prefs().getInt(SharedPreferences::RateCounter) : -1;
    }
};

TEST_F(RemoteConfigurationTest, StoresTheFilesSwitchesAndFillsInTheMissingOnes) {
    launchWithFile({.body = plist(entry("Show_GameOver_Ads", "integer", "0") +
                                  entry("Policypop", "string", "NO"))});
    // A file that was read but lacks the counter gives 9, whereas a failed download gives 5.
    EXPECT_EQ(rateCounterOnceWritten(), 9);
    // With -1 as the default, a missing entry cannot pass for the stored 0.
    EXPECT_EQ(prefs().getInt(SharedPreferences::CanShowGameLossAds, -1), 0);
    EXPECT_EQ(prefs().getInt(SharedPreferences::CanShowGameWinAds), 1);
    EXPECT_EQ(prefs().getString(SharedPreferences::ShowPolicyPopup), "NO");
    EXPECT_EQ(prefs().getString(SharedPreferences::ShowAdsAtSecondLevel), "YES");
}

TEST_F(RemoteConfigurationTest, FallsBackOnErrorsOversizedAnswersAndAddressesThatAreNotOnTheWeb) {
    launchWithIndex({.status = 500});
    EXPECT_EQ(rateCounterOnceWritten(), 5);
    EXPECT_EQ(prefs().getString(SharedPreferences::Rewarded_Rate_Ios), "NO");
    launchWithFile({.status = 404});
    EXPECT_EQ(rateCounterOnceWritten(), 5);
    // One byte over the limit. A chunked answer announces no total length, so the excess shows
    // only while the body arrives.
    launchWithFile({.body = std::string(Download::maxListBytes + 1, ' '), .chunked = true});
    EXPECT_EQ(rateCounterOnceWritten(), 5);
    launchWithAddress("file:///dev/null");
    EXPECT_EQ(rateCounterOnceWritten(), 5);
}

TEST_F(RemoteConfigurationTest, FallsBackWhenTheServerStalls) {
    launchWithIndex({.delaySeconds = 60});
    EXPECT_EQ(rateCounterOnceWritten(), 5);
}

TEST_F(RemoteConfigurationTest, AFileThatCannotBeReadChangesNothing) {
    // The address is filed under 7 instead of the 204 used by the helper, and nothing is written.
    launchWithIndex({.body = plist(entry("7", "string", server.url("/file")))});
    EXPECT_TRUE(neverAfter("/index", 1, written));

    // The unreadable "3x" discards the whole file, including the valid switch before it.
    launchWithFile({.body = plist(entry("Show_Popup_Ads", "integer", "0") +
                                  entry("rateCounter", "string", "3x"))});
    EXPECT_TRUE(neverAfter("/file", 1, written));
    EXPECT_EQ(prefs().getInt(SharedPreferences::RateCounter), earlierRateCounter);
    EXPECT_FALSE(prefs().find(SharedPreferences::CanShowPopupAds));
}

TEST_F(RemoteConfigurationTest, AFileThatHoldsALineOfTheLogsOwnStaysInsideItsLine) {
    const ScratchFolder folder;
    const FileLog log(folder.path());
    const std::string forged = "2026-12-29 23:59:59.000 warning: Refused a downloaded picture";
    launchWithFile({.body = plist(entry("rateCounter", "integer", "3")) + "\n" + forged + "\n"});
    EXPECT_EQ(rateCounterOnceWritten(), 3);

    std::vector<std::string> lines;
    std::istringstream text(readFile(folder / "skilletmoor.log").value_or(""));
    for (std::string line; std::getline(text, line);) {
        // The count alone is not enough: with a raw line break the forged text would be a single
        // matching line of its own. The checks below therefore look at the start and the end of
        // the line.
        if (line.find("Refused a downloaded picture") != std::string::npos) lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_THAT(lines[0], testing::HasSubstr("error: Final PLIST IS: \\t<?xml"));
    // Two escaped breaks follow the closing tag, one from the plist helper's text and one added
    // above.
    EXPECT_THAT(lines[0], testing::EndsWith("</plist>\\n\\n" + forged + "\\n"));
}

} // namespace
} // namespace skillet
