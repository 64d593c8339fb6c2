/*
 * Runs the cycle of challenge days and the watch that ends unlimited lives. Init waits until
 * challenges are unlocked and the time check is over, moves on if the saved day has ended, and
 * then builds `activeChal` from the saved amounts. The day's number and end date are in the
 * preferences, so a restart within a day finds the same day and draws nothing anew.
 */
#include "services/challenges/DailyChallengeSystem.h"

#include "core/GameTimeManager.h"
#include "core/SharedPreferences.h"
#include "frontend/lives/InitScript.h"
#include "services/challenges/ChallengeDays.h"
#include "services/challenges/ChallengeKinds.h"

#include <algorithm>

namespace skillet {
namespace {

using Keys = SharedPreferences;

constexpr int firstLevelWithChallenges = 5;

// Puts the amount in place of the first "CAN": "Serve CAN dishes" with 12 becomes "Serve 12
// dishes". The description must contain the mark, or `replace` throws for a position out of range.
std::string withAmount(std::string_view description, int amount) {
    constexpr std::string_view mark = "CAN";
    return std::string(description)
        .replace(description.find(mark), mark.size(), std::to_string(amount));
}

} // namespace

bool DailyChallengeSystem::isUnlocked() {
    return prefs().getInt(Keys::HighestLevelUnlocked) >= firstLevelWithChallenges;
}

// Wraps from the last day to the first, and takes a number outside the range to 1 as well. Were
// the count 7, then 6 would give 7, and 7, 0 and 9 would give 1.
int DailyChallengeSystem::UpdateChalDay(int day) {
    return day >= 1 && day < ChallengeDay::count ? day + 1 : 1;
}

int DailyChallengeSystem::GetProgressAmount(int kind, bool set) {
    if (!set) return ChallengeKind::withId(kind).progress();
    ChallengeKind::withId(kind).resetProgress();
    return 0;
}

bool DailyChallengeSystem::isCollected(int position) {
    return prefs().isSet(Keys::ChalRewardCollected.at(position));
}

void DailyChallengeSystem::setCollected(int position, bool collected) {
    prefs().setFlag(Keys::ChalRewardCollected.at(position), collected);
}

void DailyChallengeSystem::onCreate() {
    if (!instance) instance = this;
}

void DailyChallengeSystem::onFirstFrame() {
    start(Init());
    watchUnlimitedLife();
}

Routine DailyChallengeSystem::Init() {
    AWAIT(Wait::until([] { return isUnlocked() && !GameTimeManager::isCheckingTime; }));
    // Without a trusted time no day begins, and the list stays empty.
    if (!GameTimeManager::isTimeOk) co_return;
    challengesAwailable = true;
    chalDay = prefs().getInt(Keys::C_DayCount);
    curChalEndDate = prefs().getDate(Keys::C_CurrrentEndDate);
    const DateTime now = GameTimeManager::GetLocalTime();
    if (now > curChalEndDate || chalDay < 1 || chalDay > ChallengeDay::count) beginNextDay(now);
    SetChallenge(chalDay);
}

void DailyChallengeSystem::beginNextDay(DateTime now) {
    Log::info("Give the New challenge now! for current date: {}", now.toString());
    chalDay = UpdateChalDay(chalDay);
    const ChallengeDay& day = ChallengeDay::numbered(chalDay);
    // The day runs for its hours from this moment and not until midnight: one of 24 hours begun at
    // 15:00 ends at 15:00 the next day.
    curChalEndDate = now.plusSeconds(day.hours() * DateTime::secondsPerHour);
    prefs().setInt(Keys::C_DayCount, chalDay);
    prefs().setDate(Keys::C_CurrrentEndDate, curChalEndDate);
    // The marks belong to positions and are shared by all days, so one left from the last day
    // would make a new challenge look collected.
    for (int position = 0; position < ChallengeDay::mostChallenges; ++position)
        setCollected(position, false);
    for (const ChallengeDay::Offer& offer : day.offers) {
        ChallengeKind::withId(offer.kind).setAccepted(false);
        GetProgressAmount(offer.kind, true);
        // The draw uses `chalDay`, which therefore has to be moved on before this loop.
        GetSetNeededAmount(offer.kind, false);
    }
}

int DailyChallengeSystem::GetSetNeededAmount(int kind, bool getData) const {
    if (!getData) {
        ChallengeKind::withId(kind).drawNeeded(chalDay);
        return 0;
    }
    const int needed = ChallengeKind::withId(kind).needed();
    Log::info("Needed amount is: {}", needed);
    return needed;
}

void DailyChallengeSystem::SetChallenge(int chalCount) {
    activeChal.clear();
    const ChallengeDay& day = ChallengeDay::numbered(chalCount);
    for (const ChallengeDay::Offer& offer : day.offers) {
        const int needed = GetSetNeededAmount(offer.kind, true);
        // A kind that the player can no longer complete has the amount `notOffered`, -1, and gets
        // no entry.
        if (needed <= 0) continue;
        activeChal.push_back({offer.kind, std::string(offer.title),
                              withAmount(offer.description, needed), needed, day.hours()});
    }
}

void DailyChallengeSystem::AddUnlimitedLife(double hours) {
    const DateTime now = GameTimeManager::GetLocalTime();
    const DateTime before = prefs().getDate(Keys::TimeTillLifeActive);
    // Counts from the later of now and the saved end. At 10:00, two more hours on a period until
    // 12:00 give 14:00; on one that ended at 9:00 they give 12:00.
    const DateTime end =
        std::max(now, before)
            .plusSeconds(static_cast<std::int64_t>(hours * DateTime::secondsPerHour));
    Log::info("Time Before: {}", before.toString());
    Log::info("Time After: {}", end.toString());
    prefs().setDate(Keys::TimeTillLifeActive, end);
    if (now < end) prefs().setFlag(Keys::isUnlimitedLifeActive);
    InitScript::SetHeartImages();
    if (instance) instance->watchUnlimitedLife();
}

// A running watch has its end date fixed, so after an extension it would clear the flag at the
// former end. It is stopped before a new one starts.
void DailyChallengeSystem::watchUnlimitedLife() {
    unlimitedLifeWatch_.stop();
    unlimitedLifeWatch_ = start(WaitForULTimeEnd());
}

Routine DailyChallengeSystem::WaitForULTimeEnd() {
    const DateTime unlimiteLifeDate = prefs().getDate(Keys::TimeTillLifeActive);
    // If the period ran out while the game was closed, this holds at once and the flag is cleared
    // at the start.
    AWAIT(Wait::until(
        [unlimiteLifeDate] { return GameTimeManager::GetLocalTime() > unlimiteLifeDate; }));
    prefs().setFlag(Keys::isUnlimitedLifeActive, false);
}

} // namespace skillet
