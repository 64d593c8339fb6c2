#include "core/SharedPreferences.h"
#include "desktop/SystemClock.h"
#include "frontend/widgets/Countdown.h"
#include "services/challenges/DailyChallengeSystem.h"
#include "support/RewardTest.h"

#include <cstdlib>
#include <ctime>
#include <functional>

namespace skillet {
namespace {

using Keys = SharedPreferences;

/// Sets the zone of this process, as the player sets the device's, and puts the old one back.
class ProcessZone {
public:
    explicit ProcessZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        set(zone);
    }
    ~ProcessZone() {
        old_ ? setenv("TZ", old_->c_str(), 1) : unsetenv("TZ");
        tzset();
    }
    ProcessZone(const ProcessZone&) = delete;
    ProcessZone& operator=(const ProcessZone&) = delete;

    static void set(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

private:
    std::optional<std::string> old_;
};

/// Left at `leftAt` on the clocks of `zone`, back `seconds` of real time later on those of
/// `backIn`.
struct Trip {
    std::string_view what;
    const char* zone;
    const char* backIn;
    DateTime leftAt;
    std::int64_t seconds;
    /// The calendar of the device shows another day on the return.
    bool isAnotherDay = false;
};

constexpr std::int64_t minute = 60;
constexpr std::int64_t secondsPerLife = 30 * minute;

const Trip trips[] = {
    {"New York, the clocks fall back", "America/New_York", "America/New_York",
     DateTime::of(2026, 11, 1, 1, 50), 40 * minute},
    {"New York, the hour skipped in spring", "America/New_York", "America/New_York",
     DateTime::of(2026, 3, 8, 1, 50), 20 * minute},
    {"Lord Howe, the half hour given back", "Australia/Lord_Howe", "Australia/Lord_Howe",
     DateTime::of(2026, 4, 5, 1, 50), 20 * minute},
    {"Lord Howe, the half hour skipped", "Australia/Lord_Howe", "Australia/Lord_Howe",
     DateTime::of(2026, 10, 4, 1, 50), 20 * minute},
    {"Pago Pago to Kiritimati", "Pacific/Pago_Pago", "Pacific/Kiritimati",
     DateTime::of(2026, 3, 2, 10), 60 * minute, true},
    {"Kiritimati to Pago Pago", "Pacific/Kiritimati", "Pacific/Pago_Pago",
     DateTime::of(2026, 3, 2, 10), 60 * minute},
    {"a quiet day in universal time", "UTC", "UTC", DateTime::of(2026, 3, 2, 10), 40 * minute},
};

/// What a countdown shows a second after this many are left, but for its last digit, which the
/// frames of the test move on.
std::string countdownNear(std::int64_t secondsLeft) {
    std::string text = countdownText(secondsLeft - 1);
    text.pop_back();
    return text;
}

class ElapsedTimeTest : public RewardTest {
protected:
    /// Starts on the map as the trip begins; the zone changes while the game is away.
    void leave(const Trip& trip, PreferenceEntries saved = {}) {
        zone_.emplace(trip.zone);
        openMap(saved, {.now = trip.leftAt, .zone = &clock_});
        game->whileAway = [&trip] { ProcessZone::set(trip.backIn); };
    }

    void TearDown() override {
        RewardTest::TearDown();
        zone_.reset();
    }

private:
    SystemClock clock_;
    std::optional<ProcessZone> zone_;
};

/// Each place where the game counts the time between two dates, through the game.
struct Place {
    std::string_view what;
    std::function<void(const Trip&)> check;
};

TEST_F(ElapsedTimeTest, EveryWaitCountsTheRealTimeWhateverTheClocksOfTheZoneRead) {
    const auto lives = [this] { return game->textOf("Lives/Count"); };
    const Place places[] = {
        {"lives refill while the game is closed",
         [&](const Trip& trip) {
             leave(trip, {{"Lauched", 1}, {"Lifes", 2}});
             game->relaunch(static_cast<double>(trip.seconds));
             revisitMap();
             EXPECT_EQ(lives(), std::to_string(2 + (trip.seconds / secondsPerLife)));
             EXPECT_THAT(game->textOf("Lives/Label"),
                         testing::StartsWith(
                             countdownNear(secondsPerLife - (trip.seconds % secondsPerLife))))
                 << "the rest of the wait carries over";
             game->relaunch(secondsPerLife);
             revisitMap();
             EXPECT_EQ(lives(), std::to_string(3 + trip.seconds / secondsPerLife))
                 << "the time that was counted is kept";
         }},
        {"unlimited lives run out",
         [&](const Trip& trip) {
             leave(trip);
             DailyChallengeSystem::AddUnlimitedLife(2);
             game->relaunch(static_cast<double>(trip.seconds));
             revisitMap();
             EXPECT_THAT(game->textOf("Lives/Label"),
                         testing::StartsWith(countdownNear(2 * 3600 - trip.seconds)));
             game->away(static_cast<double>(2 * 3600 - trip.seconds - minute));
             EXPECT_TRUE(prefs().isSet(Keys::isUnlimitedLifeActive)) << "a minute is left";
             game->away(2 * minute);
             EXPECT_FALSE(prefs().isSet(Keys::isUnlimitedLifeActive));
         }},
        {"a challenge day ends",
         [&](const Trip& trip) {
             leave(trip);
             const std::int64_t day =
                 DailyChallengeSystem::instance->activeChal.at(0).TimeLimit * 3600;
             game->relaunch(static_cast<double>(trip.seconds));
             revisitMap();
             EXPECT_THAT(game->textOf("LeftButtons/Challenge/Caption/Label"),
                         testing::StartsWith(countdownNear(day - trip.seconds)));
             EXPECT_EQ(DailyChallengeSystem::instance->chalDay, 1);
         }},
        {"the reminder of a life comes when it is due",
         [&](const Trip& trip) {
             // Three lives missing: the reminder is due 24 minutes on.
             leave(trip, {{"Lauched", 1}, {"Lifes", 2}});
             game->away(static_cast<double>(trip.seconds));
             EXPECT_EQ(game->notificationsShown.size(), trip.seconds >= 24 * minute ? 1U : 0U);
         }},
        // Days, unlike durations, are those of the calendar that the player sees.
        {"a new play day begins with the calendar's",
         [&](const Trip& trip) {
             leave(trip);
             prefs().setFlag(Keys::CanGiveReturnerReward, false);
             game->relaunch(static_cast<double>(trip.seconds));
             game->run(1);
             EXPECT_EQ(prefs().isSet(Keys::CanGiveReturnerReward), trip.isAnotherDay);
         }},
    };
    for (const Place& place : places) {
        for (const Trip& trip : trips) {
            SCOPED_TRACE(fmt::format("{}: {}", place.what, trip.what));
            place.check(trip);
            TearDown();
        }
    }
}

} // namespace
} // namespace skillet
