#include "core/GameTimeManager.h"

#include "core/GameData.h"
#include "core/HttpDate.h"
#include "core/SharedPreferences.h"
#include "platform/Http.h"
#include "platform/Settings.h"

namespace skillet {
namespace {

using Keys = SharedPreferences;

constexpr float dateCheckTimeoutSeconds = 5;
constexpr float coolDownSeconds = 600;
/// A date is 29 characters; the rest of a longer header is not worth a log.
constexpr std::size_t mostDateCharactersLogged = 64;

/// Empty when the answer has none.
std::string_view dateHeaderOf(const HttpResponse& response) {
    const auto header = response.headers.find("date");
    return header == response.headers.end() ? std::string_view{} : header->second;
}

/// Whether the server's date names the day that the device's clock shows as the answer comes.
bool acceptsDeviceDate(const HttpResponse& response, DateTime systemtime) {
    if (!response.error.empty()) {
        Log::error("Errore accure: {}", response.error);
        return true;
    }
    // An answer without a date says nothing about the device's clock, as a failed one does not.
    const std::string_view header = dateHeaderOf(response);
    const auto universal = parseHttpDate(header);
    if (!universal) {
        Log::error("The date server's answer holds no readable date (\"{}\"), so the device's "
                   "date is trusted",
                   header.substr(0, mostDateCharactersLogged));
        return true;
    }
    const DateTime servertime = platform().clock.toLocal(*universal);
    if (servertime.date() != systemtime.date()) {
        Log::error("System time is not correct set you current time to : {}this is system time: {}",
                   servertime.toString(), systemtime.toString());
        return false;
    }
    Log::error("Time is looking good.");
    return true;
}

DateTime storedDay(SavedKeyRef key) {
    return prefs().getDate(key).date();
}

void offerDailyReward(DateTime today) {
    if (prefs().isSet(Keys::CanReciveDailyReward)) return;
    const bool streakGoesOn = today == storedDay(Keys::DateForNextReward);
    if (!streakGoesOn && today == storedDay(Keys::DateForClaimReward)) return;
    const int day = prefs().getInt(Keys::DailyRewardCounter);
    prefs().setFlag(Keys::CanReciveDailyReward);
    prefs().setInt(Keys::DailyRewardCounter,
                   streakGoesOn && day != RewardFigures::calendarDays ? day + 1 : 1);
}

void beginPlayDay(DateTime now) {
    prefs().setDate(Keys::CurrentPlayDayDate, now);
    prefs().setDate(Keys::NextPlayDayDate, now.plusDays(1));
}

void trackPlayDay(DateTime now) {
    const DateTime nextPlayDay = storedDay(Keys::NextPlayDayDate);
    const bool isFirstRun = storedDay(Keys::CurrentPlayDayDate) == nextPlayDay;
    if (isFirstRun) {
        beginPlayDay(now);
        return;
    }
    if (now.date() >= nextPlayDay) {
        Log::error("User has returned here to play");
        prefs().increment(Keys::AC_playDays);
        beginPlayDay(now);
        prefs().setFlag(Keys::CanGiveReturnerReward);
        prefs().setFlag(Keys::resetRelaxCornerCounter);
        prefs().setInt(Keys::newday, 1);
        Log::error("seting new day other");
    }
    Log::error("seting new day 1");
    if (prefs().getInt(Keys::qq) == 1) prefs().setInt(Keys::newday, 1);
}

} // namespace

void GameTimeManager::describe(Fields& fields) {
    FIELD(testing);
}

void GameTimeManager::onCreate() {
    if (instance) {
        object()->destroy();
        return;
    }
    instance = this;
    Scene::keepAcrossScenes(object());
    CheckTimeWithServer();
}

void GameTimeManager::onApplicationQuit() {
    // While lives are missing the date is the life store's, which may still owe the time away.
    const bool livesAreFull = prefs().getInt(Keys::Lifes, GameData::maxLives) >= GameData::maxLives;
    if (livesAreFull) prefs().setDate(Keys::DateOfExit, GetLocalTime());
    prefs().flush();
}

void GameTimeManager::CheckTimeWithServer() {
    isCheckingTime = true;
    if (platform().http.isNetworkReachable()) {
        start(GetServertime());
    } else {
        isTimeOk = true;
        isCheckingTime = false;
    }
}

Routine GameTimeManager::GetServertime() {
    const HttpRequest request{platform().settings.dateCheckUrl, dateCheckTimeoutSeconds};
    const auto response = platform().http.get(request);
    AWAIT(Wait::until([&response] { return response->done; }));
    // The device's date when the answer comes: one taken before the request is a day behind the
    // server's when the answer comes after midnight.
    isTimeOk = acceptsDeviceDate(*response, GetLocalTime());
    isCheckingTime = false;
}

void GameTimeManager::CalculateDayForReward() {
    start(test());
}

Routine GameTimeManager::test() {
    AWAIT(Wait::until([] { return !isCheckingTime; }));
    if (!isTimeOk) co_return;
    const DateTime now = GetLocalTime();
    offerDailyReward(now.date());
    trackPlayDay(now);
}

void GameTimeManager::StartCountDown() {
    start(Timer());
}

Routine GameTimeManager::Timer() {
    AWAIT(Wait::seconds(coolDownSeconds));
    reactivateRelaxCorner = true;
    if (onRelaxCornerReady) onRelaxCornerReady();
}

} // namespace skillet
