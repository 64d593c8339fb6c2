/*
 * Draws the seven day cards from two saved entries, the day counter and the flag that a reward
 * waits, and turns a claim into an offer to the claim popup. `onEnable` keeps the day in
 * `dayCount`, which later presses are checked against. A claim records the dates, clears the flag,
 * redraws its card and closes the calendar. Only the first close may move the day's popups on, and
 * only when the player made it.
 */
#include "services/rewards/DailyRewardSystem.h"

#include "core/GameTimeManager.h"
#include "core/SharedPreferences.h"
#include "core/audio/AudioController.h"
#include "core/data/RewardFigures.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "frontend/map/ResSceneControler.h"
#include "frontend/widgets/PopupOpenClose.h"
#include "services/rewards/CompletedChallengeHandler.h"
#include "services/rewards/InitialScreensController.h"
#include "services/rewards/RewardSlot.h"

#include <algorithm>

namespace skillet {
namespace {

using Keys = SharedPreferences;

constexpr float congratulationSeconds = 2;
constexpr float congratulationExitSeconds = 0.5f;

constexpr int calendarDays = RewardFigures::calendarDays;
constexpr std::array<Reward, calendarDays> dailyRewards{{
    {.gems = 50},
    {.gems = 70},
    {.boosters = 3, .booster = Booster::AutoServe},
    {.boosters = 3, .booster = Booster::SecondChance},
    {.gems = 75},
    {.gems = 100},
    {.gems = 200},
}};
// A reward that waits in the save is held to the largest that any table pays.
static_assert(std::ranges::max(dailyRewards, {}, &Reward::gems).gems == RewardFigures::largestGems);
static_assert(std::ranges::max(dailyRewards, {}, &Reward::boosters).boosters <=
              RewardFigures::largestBoosters);

} // namespace

void DailyRewardSystem::describe(Fields& fields) {
    REQUIRED(days);
    REQUIRED(claimNow);
    REQUIRED(warningBtn);
    REQUIRED(dailyRewardInfo);
    REQUIRED(congText);
    REQUIRED(CCH);
    OPERATION(ClamButtonPressed);
    OPERATION(OnCloseBtnPressed);
    OPERATION(CloseDailyRewardInfo);
    OPERATION(PlaySfx);
}

void DailyRewardSystem::check() const {
    // Cards and rewards are paired by position, so a missing card would make `days.at` fail on
    // opening.
    if (days.size() != dailyRewards.size()) throw ValueError("the calendar needs seven days");
    dailyRewardInfo->require({GameTimeManager::PopupClosingAnimation});
    congText->require({"CloseRewardLife"});
}

void DailyRewardSystem::onEnable() {
    const bool rewardWaits = prefs().isSet(Keys::CanReciveDailyReward);
    Log::info("canrecievedaily reward is {}", rewardWaits);
    // A counter outside the table is pulled in, 0 to day 1 and 9 to day 7, so that `day - 1` is a
    // valid index.
    dayCount = std::clamp(prefs().getInt(Keys::DailyRewardCounter), 1, calendarDays);
    for (int day = 1; day <= calendarDays; ++day) showDay(day, rewardWaits);
    claimNow->interactable = rewardWaits;
    // `onEnable` runs at each opening, and without this the listeners would add up.
    claimNow->onClick.clearListeners();
    claimNow->onClick.listen(this, [this] { ClamButtonPressed(dayCount); });
    warningBtn->setActive(!GameTimeManager::isTimeOk);
    dailyRewardInfo->object()->setActive(false);
}

// With `dayCount` at 3 and a reward waiting, days 1 and 2 are taken, 3 is today's and 4 to 7 are
// covered. Once it is claimed, 3 counts as taken too.
void DailyRewardSystem::showDay(int day, bool rewardWaits) {
    const bool isDue = day == dayCount && rewardWaits;
    Button& button = *days.at(day - 1);
    button.interactable = isDue;
    const SceneObject& card = *button.object();
    card.getInChildren<RewardSlot>()->show(dailyRewards.at(day - 1));
    card.find("Today")->setActive(isDue);
    card.find("Taken")->setActive(day <= dayCount && !isDue);
    card.find("Cover")->setActive(day > dayCount);
}

void DailyRewardSystem::ClamButtonPressed(int day) {
    if (day == dayCount && prefs().isSet(Keys::CanReciveDailyReward)) GiveRewardOfTheDay(day);
}

void DailyRewardSystem::GiveRewardOfTheDay(int day) {
    CCH->offer(dailyRewards.at(day - 1));
    const DateTime now = GameTimeManager::GetLocalTime();
    prefs().setDate(Keys::DateForClaimReward, now);
    prefs().setDate(Keys::DateForNextReward, now.plusDays(1));
    prefs().setFlag(Keys::CanReciveDailyReward, false);
    showDay(day, false);
    claimNow->interactable = false;
    // Passes false because the popup's `claim` calls `moveOn` itself; true would ask for two steps
    // after one reward.
    OnCloseBtnPressed(false);
}

void DailyRewardSystem::OnCloseBtnPressed(bool force) {
    PlaySfx(Sound::ButtonClick);
    object()->get<PopupOpenClose>()->HandlePopup([this, force] {
        // The exchange stands first so that every close marks the calendar as closed, the one
        // after a claim included. Reopening it later and closing it by hand then leaves the chain
        // alone.
        if (!std::exchange(wasClosed_, true) && force) InitialScreensController::moveOn();
        ResSceneControler::isDailyRewardActive = false;
    });
}

void DailyRewardSystem::CloseDailyRewardInfo() {
    PlaySfx(Sound::ButtonClick);
    dailyRewardInfo->play(GameTimeManager::PopupClosingAnimation);
    // The object stays active until the closing animation has had its time.
    after(Wait::seconds(GameTimeManager::PopupClosingAnimationTime),
          [this] { dailyRewardInfo->object()->setActive(false); });
}

Routine DailyRewardSystem::ShowCongImg() {
    congText->object()->setActive(true);
    AWAIT(Wait::seconds(congratulationSeconds));
    congText->play("CloseRewardLife");
    AWAIT(Wait::seconds(congratulationExitSeconds));
    congText->object()->setActive(false);
    OnCloseBtnPressed(false);
}

void DailyRewardSystem::PlaySfx(Sound name) {
    AudioController::play(name, object());
}

} // namespace skillet
