/// The claim popup, on whose panel it sits. It shows a reward and pays it exactly once: as shown,
/// doubled after a video, or plainly when the player quits or leaves the scene first. The two
/// welcome gifts bring their own reward and come again until they are claimed.
#pragma once

#include "engine/Engine.h"
#include "services/rewards/Reward.h"

namespace skillet {

class RewardSlot;

class CompletedChallengeHandler : public Component {
public:
    /// Fills as many slots as the reward needs, and shows the popup.
    void offer(const Reward& reward);
    /// Replaces the waiting reward. The caller then shows this object's parent.
    void SetCompletedInterface(int rewardCount, int gemss, int boosters, double hours,
                               bool isRelaxCorner, int bNum, int coins);
    void GiveRewardNow(bool isDouble);

    void describe(Fields& fields) override;

private:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override { payUnclaimed(); }
    void onApplicationQuit() override { payUnclaimed(); }

    bool isWelcomeGift() const { return test || test2; }
    void hold(const Reward& reward, int slots);
    void claim(bool isDouble);
    void finishWelcomeGift() const;
    void payUnclaimed();

    Ref<RewardSlot> OneReward;
    std::vector<Ref<RewardSlot>> TwoReward;
    /// The first and the second welcome gift.
    bool test = false;
    bool test2 = false;

    std::optional<Reward> pending_;
};

} // namespace skillet
