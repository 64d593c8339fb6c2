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
    Reward{.gems = reward.gems, .hours = reward.hours}.pay();
    for (int given = 0; given < reward.boosters; ++given) {
        reward.booster = static_cast<Booster>(Random::range(0, boosterKinds));
        Reward{.boosters = 1, .booster = reward.booster}.pay();
    }
    chalngTitle->text = day.heading();
    RewardSlot::showAll(reward, slots);
}

void RewardChallengePopup::OkBtnPressed() {
    AudioController::click(object());
    object()->get<PopupOpenClose>()->HandlePopup();
}

} // namespace skillet
