/*
 * Fetches the remote switches at creation and stores them in the preferences. It takes two
 * downloads in a row: an index that gives the address of this game's file, then the file itself. A
 * failed download stores the default values instead, through the same SetInfoData that handles a
 * real file. An index or file that arrives but cannot be paired, or an index without this game's
 * number, leaves the preferences as they were.
 */
#include "services/remote/PlistVNTControler.h"

#include "core/SharedPreferences.h"
#include "platform/Display.h"
#include "platform/Settings.h"
#include "services/remote/Download.h"
#include "services/remote/RemoteText.h"

namespace skillet {
namespace {

/// This game's number in the index.
constexpr std::string_view VNT = "204";
// Applies to the index and to the file separately.
constexpr float timeoutSeconds = 5;

// The text in whenMissing goes through the same conversion as a remote one, so an integer row
// needs a readable number there.
struct Switch {
    std::string_view remoteKey;
    SavedKey storedAs;
    bool isInteger;
    std::string_view whenMissing;
};

using Keys = SharedPreferences;
// clang-format off
constexpr std::array<Switch, 10> switches{{
    {"ShowAdsAtSecondLevel", Keys::ShowAdsAtSecondLevel, false, "YES"},
    {"Show_AppOpen_Ads",     Keys::CanShowAppOpen,       true,  "1"},
    {"Show_Popup_Ads",       Keys::CanShowPopupAds,      true,  "1"},
    {"Show_Pause_Ads",       Keys::CanShowPauseAds,      true,  "1"},
    {"Show_GameOver_Ads",    Keys::CanShowGameLossAds,   true,  "1"},
    {"Show_GameWin_Ads",     Keys::CanShowGameWinAds,    true,  "1"},
    {"rateCounter",          Keys::RateCounter,          true,  "9"},
    {"Policypop",            Keys::ShowPolicyPopup,      false, "YES"},
    {"BuiltInAds",           Keys::BuiltInAds,           false, "YES"},
    {"Rewarded_Rate_Ios",    Keys::Rewarded_Rate_Ios,    false, "NO"},
}};
// clang-format on

std::string_view valueOr(const PlistDataBinary::Entries& entries, std::string_view key,
                         std::string_view missing) {
    // The result points into the entries or at the missing text, so it must not outlive them.
    const auto entry = entries.find(key);
    return entry == entries.end() ? missing : entry->second;
}

} // namespace

void PlistVNTControler::onCreate() {
    instance = this;
    platform().display.keepAwake(true);
    start(GetVntUrlData(platform().settings.remoteConfigIndexUrl));
}

Routine PlistVNTControler::GetVntUrlData(std::string url) {
    // Held in the routine across the wait, since dropping it would abandon the request.
    const Download index(std::move(url), timeoutSeconds);
    AWAIT(index.finished());
    if (index.failed()) {
        Log::error("{}", index.error());
        Log::error("failed to Getting vnt url");
        SetDefaultValues();
        co_return;
    }
    const auto vntDictionary = PlistDataBinary::ManipulateXMLString(index.body());
    if (vntDictionary && vntDictionary->contains(VNT)) {
        // The address is copied into the new routine's parameter, so the dictionary may go when
        // this one ends.
        start(GetInfoPlistData(vntDictionary->find(VNT)->second));
    }
}

Routine PlistVNTControler::GetInfoPlistData(std::string url) {
    const Download file(std::move(url), timeoutSeconds);
    AWAIT(file.finished());
    if (file.failed()) {
        Log::error("--->> download Fail. <<---");
        SetDefaultValues();
        co_return;
    }
    Log::error("Final PLIST IS: \t{}", file.body());
    if (const auto infoDictionary = PlistDataBinary::ManipulateXMLString(file.body())) {
        SetInfoData(*infoDictionary);
    }
}

// Gathers all the switches before storing any, so one unreadable integer stops the whole update:
// with rateCounter as "many", even the rows before it are not stored, and emailPageLink keeps its
// value.
void PlistVNTControler::SetInfoData(const PlistDataBinary::Entries& info) {
    SwitchValues values;
    for (const Switch& row : switches) {
        const std::string_view text = valueOr(info, row.remoteKey, row.whenMissing);
        if (!row.isInteger) {
            values.emplace_back(row.storedAs, std::string(text));
        } else if (const auto number = decimalIn<int>(text)) {
            values.emplace_back(row.storedAs, *number);
        } else {
            return Log::error("The remote switch {} is no integer", row.remoteKey);
        }
    }
    emailPageLink = valueOr(info, "EmailPageLink", platform().settings.feedbackUrl);
    SetPrefValues(values);
}

// With a single entry given, the other rows fall back to whenMissing and the mail link to the
// feedback address.
void PlistVNTControler::SetDefaultValues() {
    // The one fall-back value that differs from what a missing key gives.
    SetInfoData({{"rateCounter", "5"}});
}

void PlistVNTControler::SetPrefValues(const SwitchValues& values) {
    for (const auto& [key, value] : values) prefs().set(key, value);
    // Set last, so that whoever finds it true also finds the values stored.
    plistdownloaded = true;
}

} // namespace skillet
