/*
 * Looks up the reward by day and position, pays the parts that are not zero, and then fills the
 * heading and the slots. GetChalReward keeps no record of what it has paid, so calling it again
 * pays again.
 */
#include "services/challenges/RewardChallengePopup.h"

#include "core/audio/AudioController.h"
#include "engine/draw/Text.h"
#include "frontend/widgets/PopupOpenClose.h"
#include "services/challenges/ChallengeDays.h"
#include "services/rewards/RewardSlot.h"

namespace skillet {

void RewardChallengePopup::describe(Fields& fields) {
    REQUIRED(chalngTitle);
    REQUIRED(slots);
    OPERATION(OkBtnPressed);
}

void RewardChallengePopup::GetChalReward(int challDay, int chalngnumber) {
    const ChallengeDay& day = ChallengeDay::numbered(challDay);
    Reward reward = day.reward(chalngnumber);
    if (reward.gems != 0) AddGems(reward.gems);
    // The drawn kind goes into the local reward so that the slots can show it; of several boosters
    // they get the last one's kind.
    if (reward.boosters != 0) reward.booster = AddBooster(reward.boosters);
    if (reward.hours != 0) AddLife(reward.hours);
    chalngTitle->text = day.heading();
    RewardSlot::showAll(reward, slots);
}

void RewardChallengePopup::AddGems(int gems) {
    Log::info("giving gem as reward");
    Reward{.gems = gems}.pay();
}

Booster RewardChallengePopup::AddBooster(int amount) {
    Log::info("Giving booster as reward");
    // Paid one at a time so that each has its own draw: an amount of 3 makes three draws and three
    // payments.
    Reward one{.boosters = 1};
    for (int given = 0; given < amount; ++given) {
        one.booster = static_cast<Booster>(Random::range(0, boosterKinds));
        one.pay();
    }
    return one.booster;
}

void RewardChallengePopup::AddLife(double hours) {
    Log::info("Giving life as a reward");
    Reward{.hours = hours}.pay();
}

void RewardChallengePopup::OkBtnPressed() {
    AudioController::click(object());
    object()->get<PopupOpenClose>()->HandlePopup();
}

} // namespace skillet
