/*
 * Shows the amounts of a reward already paid and starts a video under the `CanDoubleReward` flag.
 * `SetDiscriptioTxt` fills the popup from its arguments and keeps none of them for later.
 * `ShowVideoAd` raises the flag and `onDisable` drops it, so one raised here ends with the popup.
 * No payment is made here.
 */
#include "services/rewards/DoubleMyReward.h"

#include "core/SharedPreferences.h"
#include "core/audio/AudioController.h"
#include "engine/draw/Text.h"
#include "engine/ui/Button.h"
#include "frontend/widgets/PopupOpenClose.h"
#include "services/ads/AdsHandler.h"

namespace skillet {
namespace {

// An unknown type is logged and leaves a gap in the sentence; "win" with 100 and 2 gives "100
// Coins and 2 Gems."
std::string inWords(std::string_view rewardType, int coin, int gem, int life) {
    if (rewardType == "coin") return fmt::format("{} Coins.", coin);
    if (rewardType == "gems") return fmt::format("{} Gem.", gem);
    if (rewardType == "addlife") return fmt::format("{} Life.", life);
    if (rewardType == "win") return fmt::format("{} Coins and {} Gems.", coin, gem);
    Log::error("Not happening");
    return "";
}

} // namespace

void DoubleMyReward::describe(Fields& fields) {
    REQUIRED(coinRewardObj);
    REQUIRED(gemRewardObj);
    REQUIRED(lifeRewardObj);
    REQUIRED(TopDiscriptionTxt);
    REQUIRED(coinAmount);
    REQUIRED(gemAmount);
    REQUIRED(lifeAmount);
    REQUIRED(dRbtn);
    OPERATION(ShowVideoAd);
    OPERATION(ClosePopup);
}

void DoubleMyReward::onEnable() {
    prefs().setFlag(SharedPreferences::CanShowDRpopup, false);
    // An earlier video may have left the button switched off.
    dRbtn->interactable = true;
}

// An offer whose video was not watched must not double some later reward.
void DoubleMyReward::onDisable() {
    prefs().setFlag(SharedPreferences::CanDoubleReward, false);
}

// All three amounts are written whatever the type, which only picks the objects that show; an
// unknown type hides all three.
void DoubleMyReward::SetDiscriptioTxt(std::string_view rewardType, int coin, int gem, int life) {
    coinAmount->setNumber(coin);
    gemAmount->setNumber(gem);
    lifeAmount->text = fmt::format("+{}", life);
    coinRewardObj->setActive(rewardType == "coin" || rewardType == "win");
    gemRewardObj->setActive(rewardType == "gems" || rewardType == "win");
    lifeRewardObj->setActive(rewardType == "addlife");
    TopDiscriptionTxt->text =
        fmt::format("Congrats! You got {}\nGet 2x more by watching a video Ad.",
                    inWords(rewardType, coin, gem, life));
}

void DoubleMyReward::ShowVideoAd() {
    PlaySfx();
    // Raised before the ad is asked for, so that it already holds when the callback runs.
    prefs().setFlag(SharedPreferences::CanDoubleReward);
    AdsHandler::Instance->ShowRewardedAds([button = dRbtn] {
        if (button) button->interactable = false;
    });
}

void DoubleMyReward::ClosePopup() {
    PlaySfx();
    object()->get<PopupOpenClose>()->HandlePopup();
}

void DoubleMyReward::PlaySfx() {
    AudioController::click(object());
}

} // namespace skillet
