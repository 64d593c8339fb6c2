/*
 * Pays on the first frame and leaves the button only to put the popup away. `GetReturnersReward`
 * has each part paid through `Reward::pay` and shown by its own helper, then clears the flag.
 * `OkBtnPressed` shows the collection, hides the parts and hands `moveOn` to the popup's close.
 */
#include "services/rewards/ReturnerReward.h"

#include "core/SharedPreferences.h"
#include "core/audio/AudioController.h"
#include "engine/draw/Text.h"
#include "frontend/widgets/PopupOpenClose.h"
#include "services/rewards/InitialScreensController.h"
#include "services/rewards/Reward.h"

namespace skillet {
namespace {

constexpr double lifeHours = 0.5;
constexpr int minutesPerHour = 60;
constexpr int fewestGems = 2;
constexpr int mostGems = 10;

} // namespace

void ReturnerReward::describe(Fields& fields) {
    REQUIRED(gemObj);
    REQUIRED(lifeObj);
    REQUIRED(returnerRewardCollection);
    REQUIRED(gemTxt);
    REQUIRED(lifeTxt);
    OPERATION(OkBtnPressed);
}

void ReturnerReward::GetReturnersReward() {
    AddLife(lifeHours);
    // The upper bound of `range` is left out, hence 0 or 1 for the toss and 2 to 10 gems.
    if (Random::range(0, 2) == 1) AddGems(Random::range(fewestGems, mostGems + 1));
    prefs().setFlag(SharedPreferences::CanGiveReturnerReward, false);
}

void ReturnerReward::AddLife(double hours) {
    Reward{.hours = hours}.pay();
    // 0.5 hours are shown as 30 minutes.
    lifeTxt->text = fmt::format("{} mins", hours * minutesPerHour);
    lifeObj->setActive(true);
}

void ReturnerReward::AddGems(int gems) {
    Reward{.gems = gems}.pay();
    gemTxt->setNumber(gems);
    gemObj->setActive(true);
}

void ReturnerReward::OkBtnPressed() {
    AudioController::play(Sound::RewardCollect, object());
    returnerRewardCollection->setActive(true);
    gemObj->setActive(false);
    lifeObj->setActive(false);
    object()->get<PopupOpenClose>()->HandlePopup(InitialScreensController::moveOn);
}

} // namespace skillet
