#include "services/rewards/CompletedChallengeHandler.h"

#include "core/GameData.h"
#include "core/audio/AudioController.h"
#include "frontend/map/ResSceneControler.h"
#include "services/ads/AdsHandler.h"
#include "services/rewards/InitialScreensController.h"
#include "services/rewards/RewardSlot.h"

namespace skillet {
namespace {

constexpr Reward firstWelcomeGift{.gems = 25, .hours = 1};
constexpr Reward secondWelcomeGift{.coins = 600};

} // namespace

void CompletedChallengeHandler::describe(Fields& fields) {
    REQUIRED(OneReward);
    REQUIRED(TwoReward);
    FIELD(test);
    FIELD(test2);
    OPERATION(GiveRewardNow);
}

void CompletedChallengeHandler::onEnable() {
    if (test) hold(firstWelcomeGift, 2);
    if (test2) hold(secondWelcomeGift, 1);
}

void CompletedChallengeHandler::onDisable() {
    if (AdsHandler::Instance) AdsHandler::Instance->R = false;
}

void CompletedChallengeHandler::offer(const Reward& reward) {
    hold(reward, static_cast<int>(reward.parts().size()));
    object()->parent()->setActive(true);
}

void CompletedChallengeHandler::SetCompletedInterface(int rewardCount, int gemss, int boosters, double hours,
                                                      bool isRelaxCorner, int bNum, int coins) {
    hold({gemss, isRelaxCorner ? 0 : coins, boosters, static_cast<Booster>(bNum), hours}, rewardCount);
}

void CompletedChallengeHandler::hold(const Reward& reward, int slots) {
    pending_ = reward;
    OneReward->show(slots == 1 ? reward : Reward{});
    RewardSlot::showAll(slots == 2 ? reward : Reward{}, TwoReward);
}

void CompletedChallengeHandler::GiveRewardNow(bool isDouble) {
    if (!isDouble) return claim(false);
    AudioController::click(object());
    AdsHandler::Instance->ShowRewardedAds([self = Ref(this)] {
        if (self) self->claim(true);
    });
}

void CompletedChallengeHandler::claim(bool isDouble) {
    if (const auto reward = std::exchange(pending_, std::nullopt)) {
        (isDouble ? reward->doubled() : *reward).pay();
    }
    if (isWelcomeGift()) {
        finishWelcomeGift();
    } else {
        InitialScreensController::moveOn();
    }
    if (ResSceneControler::Instance) {
        ResSceneControler::Instance->PlayClaimAudio();
    } else {
        AudioController::play(Sound::RewardCollect, object());
    }
    object()->parent()->setActive(false);
}

void CompletedChallengeHandler::finishWelcomeGift() const {
    prefs().setInt(ResSceneControler::giftClaimed.at(test2 ? 1 : 0), 1);
    if (test2) prefs().setInt(InitialScreensController::unlockedKey, 1);
    ResSceneControler::Instance->SelectRestaurant(GameData::FirstRestaurantIndex, true);
    if (test) ResSceneControler::Instance->nativeRate();
}

void CompletedChallengeHandler::payUnclaimed() {
    const auto reward = std::exchange(pending_, std::nullopt);
    if (reward && !isWelcomeGift()) reward->pay();
}

} // namespace skillet
