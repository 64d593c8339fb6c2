/*
 * Keeps one waiting reward in `pending_` and, unless it is a welcome gift, a copy in the save.
 * `offer` and the welcome branches of `onEnable` both pass through `SetCompletedInterface`, which
 * stores the reward before drawing it. `GiveRewardNow` leads to `claim`, at once or after a video,
 * while quitting or destruction leads to `abandon`. Whichever comes first empties `pending_`, so
 * the other finds nothing to pay.
 */
#include "services/rewards/CompletedChallengeHandler.h"

#include "core/GameData.h"
#include "core/SharedPreferences.h"
#include "core/audio/AudioController.h"
#include "core/data/RewardFigures.h"
#include "frontend/map/ResSceneControler.h"
#include "services/ads/AdsHandler.h"
#include "services/rewards/InitialScreensController.h"
#include "services/rewards/RewardSlot.h"

namespace skillet {
namespace {

constexpr Reward firstWelcomeGift{.gems = 25, .hours = 1};
constexpr Reward secondWelcomeGift{.coins = 600};
// A reward that waits in the save is held to the largest that any table pays.
static_assert(secondWelcomeGift.coins == RewardFigures::largestCoins);
static_assert(firstWelcomeGift.gems <= RewardFigures::largestGems &&
              firstWelcomeGift.hours <= RewardFigures::largestHours);

} // namespace

void CompletedChallengeHandler::describe(Fields& fields) {
    REQUIRED(OneReward);
    REQUIRED(TwoReward);
    FIELD(test);
    FIELD(test2);
    OPERATION(GiveRewardNow);
}

void CompletedChallengeHandler::onEnable() {
    if (test) fill(firstWelcomeGift);
    if (test2) fill(secondWelcomeGift);
}

void CompletedChallengeHandler::onDisable() {
    if (AdsHandler::Instance) AdsHandler::Instance->R = false;
}

void CompletedChallengeHandler::offer(const Reward& reward) {
    fill(reward);
    object()->parent()->setActive(true);
}

// The number of non-zero parts picks the layout: 25 gems with 1 hour make two parts and fill
// `TwoReward`, while 600 coins alone fill `OneReward`.
void CompletedChallengeHandler::fill(const Reward& reward) {
    SetCompletedInterface(static_cast<int>(reward.parts().size()), reward.gems, reward.boosters,
                          reward.hours, false, static_cast<int>(reward.booster), reward.coins);
}

void CompletedChallengeHandler::SetCompletedInterface(int rewardCount, int gemss, int boosters,
                                                      double hours, bool isRelaxCorner, int bNum,
                                                      int coins) {
    pending_ = {gemss, coins, boosters, static_cast<Booster>(bNum), hours};
    if (!isWelcomeGift())
        prefs().setString(SharedPreferences::UnclaimedReward, pending_->toSaved());

    // Coins are blanked in this copy only; `pending_` still holds them, so they are paid even when
    // no slot shows them.
    Reward shown = *pending_;
    if (isRelaxCorner || rewardCount != 1) shown.coins = 0;
    OneReward->show(rewardCount == 1 ? shown : Reward{});
    RewardSlot::showAll(rewardCount == 2 ? shown : Reward{}, TwoReward);
}

void CompletedChallengeHandler::GiveRewardNow(bool isDouble) {
    if (!isDouble) return claim(false);
    AudioController::click(object());
    // The reward stays in `pending_` while the video runs. If the popup is destroyed meanwhile,
    // `onDestroy` pays it plainly and the callback finds no `self`.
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
        // Without this the next map's `payUnclaimed` would pay the same reward again.
        prefs().setString(SharedPreferences::UnclaimedReward, "");
        InitialScreensController::moveOn();
    }
    if (ResSceneControler::Instance) {
        ResSceneControler::Instance->PlayClaimAudio();
    } else {
        AudioController::click();
    }
    object()->parent()->setActive(false);
}

void CompletedChallengeHandler::finishWelcomeGift() const {
    prefs().setInt(ResSceneControler::giftClaimed.at(test2 ? 1 : 0), 1);
    if (test2) prefs().setInt(InitialScreensController::unlockedKey, 1);
    ResSceneControler::Instance->SelectRestaurant(GameData::FirstRestaurantIndex, true);
    if (test) ResSceneControler::Instance->nativeRate();
}

void CompletedChallengeHandler::abandon() {
    // Pays from the saved text instead of `pending_`, which empties the entry as well and never
    // doubles.
    if (std::exchange(pending_, std::nullopt) && !isWelcomeGift()) payUnclaimed();
}

void CompletedChallengeHandler::payUnclaimed() {
    const std::string saved = prefs().getString(SharedPreferences::UnclaimedReward);
    if (saved.empty()) return;
    prefs().setString(SharedPreferences::UnclaimedReward, "");
    Reward::fromSaved(saved).pay();
}

} // namespace skillet
